// What the arena levels, the race and the challenges hold around their round (the music and the sound
// player, the camera's drag zone and shake, the advert placement and countdown, a loading cover that takes
// the taps meant for the HUD under it), what the arena menu holds for its adverts and popups, and the
// mission arrow of the free-mode maps: each used in its scene as a player meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTest.h"
#include "game/appflow/CameraShake.h"
#include "game/appflow/WaypointArrow.h"
#include "game/appflow/popups/CanvasLocker.h"
#include "game/appflow/sound/GameSoundMixer.h"
#include "game/appflow/sound/SoundPlayer.h"
#include "game/appflow/utilities/CameraDragEventTrigger.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/services/AdsLocker.h"
#include "game/services/AdvertPlacements.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/SkarnUtilities.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "scenes/services/ServiceObjects.h"
#include "tests/scenes/ScenePlayTest.h"

namespace {

using engine::GameObject;
using engine::UiTest;

bool In(const std::string& scene) { return engine::SceneManager::GetActiveScene().name() == scene; }

struct Level {
  const char* scene;
  bool derby;  // the round waits for the computer cars' chooser
  bool cover;  // the loading cover stays up for the round's first second
};
void PrintTo(const Level& l, std::ostream* os) { *os << l.scene; }

class LevelPieces : public scenes::test::ScenePlayTest, public ::testing::WithParamInterface<Level> {
 protected:
  void TearDown() override {
    InterfaceSounds::player = {};
    ScenePlayTest::TearDown();
  }
};

TEST_P(LevelPieces, TheRoundIsFramedByItsMusicSoundsCameraAndAdvertPieces) {
  const Level& level = GetParam();
  engine::PlayerPrefs::SetInt("IsDerby", level.derby ? 1 : 0);
  ASSERT_TRUE(engine::SceneManager::LoadScene(level.scene));
  Frames(1);
  InGameGUI* gui = InGameGUI::Instance();
  ASSERT_TRUE(gui && gui->loadingScreen);
  if (level.cover) {
    // While the cover lies over the HUD, a tap on the pause button stops on it.
    ASSERT_TRUE(gui->loadingScreen->activeInHierarchy());
    GameObject* pause = GameObject::Find("Canvas/Hud/Pause");
    ASSERT_TRUE(pause);
    GameObject* top = UiTest::TopObjectAt(UiTest::CenterOf(pause));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top == gui->loadingScreen.get() || top->transform()->IsChildOf(gui->loadingScreen->transform()))
        << top->name();
  }
  Frames(90);
  if (level.derby) {
    ASSERT_TRUE(UiTest::Click("Canvas/PopupBots/Start"));
  }
  Frames(60 * 5);
  EXPECT_FALSE(gui->loadingScreen->activeInHierarchy());

  auto* mixer = engine::FindObjectOfType<GameSoundMixer>();
  ASSERT_TRUE(mixer);
  ASSERT_TRUE(mixer->audioSource && mixer->audioSource->clip);
  EXPECT_TRUE(mixer->audioSource->isPlaying());
  EXPECT_EQ(mixer->audioSource->clip->name().rfind("Arena", 0), 0u) << mixer->audioSource->clip->name();
  EXPECT_GT(mixer->audioSource->volume(), 0.f) << "the track fades in";

  ASSERT_TRUE(SoundPlayer::Instance);
  ASSERT_EQ(SoundPlayer::Instance->sounds.count("Crash"), 1u);
  EXPECT_TRUE(SoundPlayer::Instance->PlaySound(SoundPlayer::Instance->sounds["Crash"]));
  EXPECT_FALSE(log.Contains("Can't find sounds"));

  // The advert countdown stays off and leaves the buttons it names as the HUD placed them.
  auto* timer = engine::FindObjectOfType<AdsByTimer>(true);
  ASSERT_TRUE(timer);
  EXPECT_FALSE(timer->enabled());
  EXPECT_FALSE(timer->countdownBanner->activeSelf());
  engine::Transform* repair = gui->popupPause->transform()->Find("RepairVideo");
  ASSERT_TRUE(repair);
  EXPECT_EQ(timer->repairButton.get(), repair->gameObject());
  EXPECT_EQ(timer->rewardButton.get(), gui->btnX2.get());
  GameObject* admix = GameObject::Find("Canvas/Hud/AdmixPlacement");
  ASSERT_TRUE(admix) << "the placement stays while the remote switch is unset";
  EXPECT_FLOAT_EQ(admix->GetComponent<engine::AudioSource>()->volume(), 0.f);
  ASSERT_TRUE(AdsLocker::Instance && SkarnUtilities::Instance);

  // A finger dragged over the open screen turns the chase camera.
  VehicleCameraController* chase = VehicleCameraController::Instance();
  ASSERT_TRUE(chase);
  auto* zone = engine::FindObjectOfType<CameraDragEventTrigger>();
  ASSERT_TRUE(zone);
  const engine::Vector2 mid = UiTest::CenterOf(zone->gameObject());
  EXPECT_EQ(UiTest::TopObjectAt(mid), zone->gameObject());
  engine::EventSystem::PointerDown(mid);
  for (int i = 1; i <= 5; ++i) {
    engine::EventSystem::PointerMove(mid + engine::Vector2{30.f * i, 0});
    Frames(1);
  }
  EXPECT_EQ(chase->mode, VehicleCameraController::Mode::Drag);
  engine::EventSystem::PointerUp(mid + engine::Vector2{150, 0});

  // The shake jitters the rendered camera under the rig the chase camera moves, then lets it rest.
  CameraShake* shake = CameraShake::Instance();
  ASSERT_TRUE(shake);
  ASSERT_EQ(shake->transform()->parent(), chase->transform());
  const engine::Vector3 rest = shake->transform()->localPosition();
  shake->ShakeCamera(0.5f, 0.2f);
  Frames(2);
  EXPECT_GT((shake->transform()->localPosition() - rest).magnitude(), 0.f);
  Frames(60);
  EXPECT_EQ(shake->transform()->localPosition(), rest);
}

const Level kLevels[] = {{"ArenaQuarry", true, true}, {"zEditor2", false, true}, {"Track_1_2", false, false}};
INSTANTIATE_TEST_SUITE_P(Levels, LevelPieces, ::testing::ValuesIn(kLevels),
                         [](const auto& row) { return std::string(row.param.scene); });

class ArenaMenuPieces : public scenes::test::ScenePlayTest {
 protected:
  void SetUp() override {
    ScenePlayTest::SetUp();
    scenes::services::AddServiceObjects();
    Frames(60 * 3);  // the advert SDK reports ready
  }
  void TearDown() override {
    InterfaceSounds::player = {};
    ScenePlayTest::TearDown();
  }
  // Paced interstitials that passed the facade's gap gate (none is ever displayed).
  int Asked() {
    int n = 0;
    for (const auto& e : log.entries()) n += e.message == "AdsManager ShowInterstitial!";
    return n;
  }
  void OpenMenu() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("1_Select"));
    Frames(2);
    if (GameObject* name = GameObject::Find("Canvas/NamePopup/Close")) UiTest::Click(name);
    Frames(2);
  }
};

TEST_F(ArenaMenuPieces, EveryEntryAfterTheFirstAsksForAPacedInterstitial) {
  OpenMenu();
  ASSERT_TRUE(AdsLocker::Instance && SkarnUtilities::Instance);
  EXPECT_TRUE(AdsLocker::Instance->isSelect);
  const int asked = Asked();
  OpenMenu();
  EXPECT_EQ(Asked(), asked + 1);
}

TEST_F(ArenaMenuPieces, TheDriveButtonTakesTheBannersSpacePopupsLockTouchesAndLockedTilesSoundTheError) {
  OpenMenu();
  // Built clear of a bottom banner, the drive button has moved down to the line of its "Locked" twin.
  GameObject* drive = GameObject::Find("Canvas/Garage/Select");
  ASSERT_TRUE(drive);
  EXPECT_FLOAT_EQ(drive->transform()->localPosition().y, -420.f);

  // While the shop button bounces, touches stop on the lock; then the shop is open and takes them.
  ASSERT_TRUE(UiTest::Click("Canvas/Shop"));
  ASSERT_TRUE(CanvasLocker::Instance);
  Frames(1);
  GameObject* car = GameObject::Find("Canvas/Garage/Cars/Car1");
  ASSERT_TRUE(car);
  EXPECT_EQ(UiTest::TopObjectAt(UiTest::CenterOf(car)), CanvasLocker::Instance->gameObject());
  Frames(15);
  EXPECT_FALSE(CanvasLocker::Instance->gameObject()->activeSelf());
  ASSERT_TRUE(GameObject::Find("Canvas/CurrencyShop"));
  EXPECT_TRUE(UiTest::Click("Canvas/CurrencyShop/Close"));
  Frames(2);

  // A challenge not open yet: its lock takes the tap, sounds the error and loads nothing.
  std::vector<InterfaceSound> played;
  InterfaceSounds::player = [&](InterfaceSound s) { played.push_back(s); };
  ASSERT_TRUE(UiTest::Click("Canvas/ChallengesButton"));
  Frames(2);
  EXPECT_TRUE(UiTest::Click("Canvas/Challenges/Challenge2"));
  Frames(10);
  EXPECT_NE(std::find(played.begin(), played.end(), InterfaceSound::Not), played.end());
  EXPECT_TRUE(In("1_Select"));
}

class MissionArrow : public scenes::test::ScenePlayTest {};

TEST_F(MissionArrow, RidesOverTheCarAndPointsAtTheNextCheckpointWhileATrialRuns) {
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(std::string(CRASHGAME_SOURCE_DIR) + "/scenes/freemode/plays/NEWFREEMODE.play", &why))
      << why;
  ASSERT_TRUE(engine::SceneManager::LoadScene("NEWFREEMODE"));
  Frames(1);
  WaypointArrow* arrow = WaypointArrow::Instance();
  ASSERT_TRUE(arrow && arrow->arrow);
  ASSERT_TRUE(arrow->transform()->parent());
  EXPECT_EQ(arrow->transform()->parent()->gameObject()->tag(), "Player");
  EXPECT_FALSE(arrow->arrow->activeSelf());
  auto runTo = [&](float seconds) {
    while (engine::Time::realtimeSinceStartup() < seconds && !script.quitRequested()) {
      engine::PlayScript::BeginFrame();
      script.RunDue(engine::Time::realtimeSinceStartup());
      engine::Loop::StepFrame(1.f / 60.f);
    }
  };
  runTo(16.f);  // trial 1 under way
  ASSERT_TRUE(MissionsContainer::Instance() && MissionsContainer::Instance()->IsMissionInProgress());
  EXPECT_TRUE(arrow->arrow->activeInHierarchy());
  MissionController* mission = MissionsContainer::Instance()->CurrentMissionController.get();
  ASSERT_TRUE(mission && mission->arrowTarget);
  const engine::Vector3 toTarget = (mission->arrowTarget->position() - arrow->transform()->position()).normalized();
  EXPECT_GT(engine::Vector3::Dot(arrow->transform()->forward(), toTarget), 0.99f);
  runTo(30.f);  // finished and paid
  EXPECT_FALSE(arrow->arrow->activeSelf());
  EXPECT_EQ(script.failures(), 0);
}

}  // namespace
