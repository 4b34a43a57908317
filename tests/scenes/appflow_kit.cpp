// The one-call builders other scenes use for the app-flow and advert pieces.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/SceneLoader2.h"
#include "game/appflow/popups/CanvasLocker.h"
#include "game/appflow/popups/TextNotification.h"
#include "game/appflow/sound/GameSoundMixer.h"
#include "game/appflow/utilities/CameraDragEventTrigger.h"
#include "game/services/AdvertPlacements.h"
#include "game/services/InterfaceSounds.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "game/services/InterstitialTimer.h"
#include "scenes/AllScenes.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/MenuKit.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
namespace kit = scenes::appflow;

// Shared fixture for the kit builders. A test installs what it needs on a fresh engine, and the
// two static hooks it may set are emptied again afterwards.
class AppFlowKitTest : public engine::test::EngineTest {
 protected:
  // The sound test's player captures a local vector by reference, so it must not outlive that
  // test. Both hooks are cleared while the engine is still up, before the base class tears it
  // down.
  void TearDown() override {
    InterfaceSounds::player = {};
    CameraDragEventTrigger::chaseCamera = {};
    EngineTest::TearDown();
  }
};

// An unset switch counts as on: only a stored false takes the placement away. One that stays must
// have its audio source at volume 0.
TEST_F(AppFlowKitTest, TheAdmixPlacementIsRemovedBySwitchOrSilent) {
  struct Case {
    const char* name;
    int stored;  // -1: the switch is unset
    bool stays;
  } cases[] = {{"unset", -1, true}, {"on", 1, true}, {"off", 0, false}};
  for (const Case& c : cases) {
    // Without this reset a value stored by an earlier case would still be there, and "unset" would
    // only hold by running first.
    engine::RemoteSwitches::ResetForTests();
    // -1 skips the store altogether; otherwise 1 stores true and 0 stores false.
    if (c.stored >= 0) engine::RemoteSwitches::SetBool("ShowAdmixAds", c.stored == 1);
    GameObject* canvas = kit::MenuCanvas("Hud");
    // Held as a Ref rather than a plain pointer because the object may be destroyed during the
    // next frame; the Ref then tests false, which is what the check below reads.
    engine::Ref<GameObject> placement = kit::AddAdmixPlacement(canvas, {600, 300});
    Frames(1);
    EXPECT_EQ(static_cast<bool>(placement), c.stays) << c.name;
    if (placement) {
      EXPECT_FLOAT_EQ(placement->GetComponent<engine::AudioSource>()->volume(), 0.f) << c.name;
    }
    engine::Destroy(canvas);
    Frames(1);
  }
}

TEST_F(AppFlowKitTest, MarkersHideTheCountdownStaysOffAndTheLayoutMakesRoomForTheBanner) {
  GameObject* canvas = kit::MenuCanvas("Hud");
  GameObject* reward = kit::MenuButton(canvas, "DoubleReward", {0, 0}, "Double", nullptr);
  GameObject* repair = kit::MenuButton(canvas, "Repair", {0, -100}, "Repair", nullptr);
  kit::AddAdsLabel(reward);
  AdsByTimer* timer = kit::AddAdsByTimer(canvas, repair, nullptr, reward);
  GameObject* layout = kit::MenuPanel(canvas, "Layout", {400, 400}, true);
  // Read before the safe area is added, so the last check measures only the shift it causes: 80
  // units down from wherever the panel was laid out.
  float y = layout->transform()->position().y;
  kit::AddBannerSafeArea(layout);
  Frames(1);
  EXPECT_FALSE(reward->transform()->Find("AdsLabel")->gameObject()->activeSelf());
  EXPECT_FALSE(timer->enabled());
  EXPECT_FALSE(timer->countdownBanner->activeSelf());
  // Handing the button to the timer must not hide it, even though the timer itself ends up
  // disabled.
  EXPECT_TRUE(repair->activeSelf());
  EXPECT_NEAR(layout->transform()->position().y, y - 80.f, 1e-3f);
}

// Comparing the whole vector proves that one click plays exactly one sound, not merely that the
// error sound is among them.
TEST_F(AppFlowKitTest, TheErrorButtonPlaysTheErrorSoundAndTheLockerStartsOff) {
  std::vector<InterfaceSound> played;
  InterfaceSounds::player = [&](InterfaceSound s) { played.push_back(s); };
  GameObject* canvas = kit::MenuCanvas("Menu");
  GameObject* locked = kit::AddErrorSoundButton(canvas, "LockedCar", {0, 0}, "Locked");
  kit::AddCanvasLocker(canvas);
  Frames(1);
  locked->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(played, std::vector<InterfaceSound>{InterfaceSound::Not});
  // The locker registers itself even though its object ends up inactive. This is an ASSERT because
  // the next line dereferences the instance.
  ASSERT_TRUE(CanvasLocker::Instance);
  EXPECT_FALSE(CanvasLocker::Instance->gameObject()->activeSelf());
}

// A repeated call adds nothing: two AddToasts calls leave one object of each kind, and the second
// AddSceneLoader2 call returns the first loader although it names another scene.
TEST_F(AppFlowKitTest, ToastsAndTheNewerLoaderAreMadeOncePerRun) {
  kit::AddToasts();
  kit::AddToasts();
  SceneLoader2* loader = kit::AddSceneLoader2("Garage");
  EXPECT_EQ(kit::AddSceneLoader2("Other"), loader);
  Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<NoAdsLoaded>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<TextNotification>().size(), 1u);
  EXPECT_FALSE(NoAdsLoaded::Instance->notification->activeSelf());
  TextNotification::Instance->ShowNotification("Saved");
  EXPECT_TRUE(TextNotification::Instance->notification->activeSelf());
  EXPECT_EQ(TextNotification::Instance->message->text(), "Saved");
  EXPECT_FALSE(loader->loadPanel->activeSelf());
}

TEST_F(AppFlowKitTest, TheDragZoneTurnsTheChaseCamera) {
  // Installed before any rig exists, so the hook cannot have captured a camera here and has to
  // reach the one created below later on.
  kit::InstallChaseCameraDrag();
  GameObject* rig = GameObject::Create("Rig");
  GameObject::Create("Camera", rig->transform())->AddComponent<engine::Camera>();
  auto* chase = rig->AddComponent<VehicleCameraController>();
  GameObject* canvas = kit::MenuCanvas("Hud");
  CameraDragEventTrigger* zone = kit::AddCameraDragZone(canvas);
  GameSoundMixer* mixer = kit::AddGameSoundMixer({engine::AudioClip::Create("Track", 60.f)});
  Frames(2);
  EXPECT_TRUE(zone->isInited);
  engine::PointerEventData e;
  // Calls the trigger's handler directly with a default event, so the camera mode is tested
  // without depending on pointer position or hit testing.
  zone->eventTrigger->OnBeginDrag(e);
  EXPECT_EQ(chase->mode, VehicleCameraController::Mode::Drag);
  EXPECT_TRUE(mixer->audioSource->isPlaying());
}

TEST_F(AppFlowKitTest, CrashTestLevelsCarryTheAdvertHookAndClipByTheGraphicsLevel) {
  struct Case {
    int level;
    float farClip;
  } cases[] = {{0, 250.f}, {1, 500.f}, {2, 2500.f}};
  scenes::RegisterAll();
  // Set before the levels load; each level's timer must then show 90 as its gameplay interval.
  engine::RemoteSwitches::SetFloat("InterstitialTimer", 90.f);
  for (const Case& c : cases) {
    // The quality is stored before the load so that the level comes up with it; level 0, for
    // example, must give both cameras a far plane of 250.
    engine::PlayerPrefs::SetInt("GraphicQuality", c.level);
    ASSERT_TRUE(engine::SceneManager::LoadScene("WallCrashTest"));
    Frames(2);
    ASSERT_TRUE(InterstitialTimer::Instance);
    EXPECT_FLOAT_EQ(InterstitialTimer::Instance->timerGameplay, 90.f);
    for (const char* cam : {"CarCamera", "EndCamera"}) {
      EXPECT_FLOAT_EQ(GameObject::Find(cam)->GetComponent<engine::Camera>()->farClipPlane, c.farClip) << cam << c.level;
    }
  }
}

}  // namespace
