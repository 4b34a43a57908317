// The small shared components of the scenes.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITweener.h"
#include "game/appflow/CameraShake.h"
#include "game/appflow/WaypointArrow.h"
#include "game/appflow/utilities/CameraDragEventTrigger.h"
#include "game/appflow/utilities/ChangeScaleOnPointerDown.h"
#include "game/appflow/utilities/DelayTweenLoop.h"
#include "game/appflow/utilities/MainScreen.h"
#include "game/appflow/utilities/SmallComponents.h"
#include "game/foundation/orvikui/UIManager.h"
#include "game/profile/oddscripts/GameData.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The chase camera hook is static, and the drag test gives it a lambda that refers to local
// variables. Clearing it in TearDown, before the base class cleans up, keeps later code from
// calling into a test that has ended.
class UtilitiesTest : public engine::test::EngineTest {
 protected:
  void TearDown() override {
    CameraDragEventTrigger::chaseCamera = {};
    EngineTest::TearDown();
  }
};

TEST_F(UtilitiesTest, AShakeOfOneLastsTwoSecondsAndLeavesTheCameraWhereItWas) {
  GameObject* rig = GameObject::Create("Rig");
  GameObject* cam = GameObject::Create("Camera", rig->transform());
  cam->transform()->SetLocalPosition({0, 2, -5});
  auto* shake = cam->AddComponent<CameraShake>();
  shake->ShakeCamera(0.5f, 1.f);
  // After 60 frames, one second, the shake must still be running although its second argument was
  // 1. At 115 frames some duration is left and at 125 it is 0, which puts the end at about two
  // seconds.
  Frames(60);
  EXPECT_NE(cam->transform()->localPosition(), (Vector3{0, 2, -5}));
  // The strength of 0.5 bounds the distance from the resting place; the small extra allows for
  // float rounding.
  EXPECT_LE((cam->transform()->localPosition() - Vector3{0, 2, -5}).magnitude(), 0.5f + 1e-4f);
  Frames(55);
  EXPECT_GT(shake->shakeDuration, 0.f);
  Frames(10);
  EXPECT_EQ(shake->shakeDuration, 0.f);
  EXPECT_EQ(cam->transform()->localPosition(), (Vector3{0, 2, -5}));
  rig->transform()->SetPosition({10, 0, 0});  // the rig may move it; the local offset holds
  Frames(1);
  EXPECT_EQ(cam->transform()->localPosition(), (Vector3{0, 2, -5}));
}

TEST_F(UtilitiesTest, ADragBinderWaitsHalfASecondOnceForTheChaseCamera) {
  struct Case {
    const char* name;
    bool appears;
  } cases[] = {{"appears in time", true}, {"never appears", false}};
  for (const Case& c : cases) {
    // The log is cleared for each case, because a line left by the first case would satisfy the
    // check in the second.
    log.Clear();
    int drags = 0;
    bool exists = false;
    // The hook returns nothing until `exists` is set, as if the camera had not been created yet.
    // Of the three handlers only the middle one counts, so `drags` shows whether OnDrag reached
    // the right one.
    CameraDragEventTrigger::chaseCamera = [&]() -> std::optional<ChaseCameraDrag> {
      if (!exists) return std::nullopt;
      return ChaseCameraDrag{[](engine::PointerEventData&) {}, [&](engine::PointerEventData&) { ++drags; },
                             [](engine::PointerEventData&) {}};
    };
    auto* binder = GameObject::Create("DragZone")->AddComponent<CameraDragEventTrigger>();
    Frames(1);
    EXPECT_TRUE(log.Contains("no cam")) << c.name;
    exists = c.appears;
    // 40 frames are about 0.67 s, past the half-second wait. By then the binder has either found
    // the camera or logged its second message.
    Frames(40);
    engine::PointerEventData e;
    binder->eventTrigger->OnDrag(e);
    EXPECT_EQ(drags, c.appears ? 1 : 0) << c.name;
    EXPECT_EQ(log.Contains("no cam 2"), !c.appears) << c.name;
    // The flag is expected to be false in both cases, so it does not tell whether the binding
    // succeeded.
    EXPECT_FALSE(binder->isInited);
    engine::Destroy(binder->gameObject());
  }
}

TEST_F(UtilitiesTest, ADelayedTweenRestartNeedsItsObjectActiveThroughTheWait) {
  struct Case {
    const char* name;
    bool activeAtCall, switchedOffDuring;
    bool restarted;
  } cases[] = {{"plain", true, false, true}, {"inactive", false, false, false}, {"off during", true, true, false}};
  for (const Case& c : cases) {
    GameObject* g = GameObject::Create("Pulse");
    auto* tween = g->AddComponent<engine::TweenScale>();
    // The tween starts disabled, so finding it enabled at the end means that the delayed restart
    // took place.
    tween->SetEnabled(false);
    auto* loop = g->AddComponent<DelayTweenLoop>();
    loop->tween = tween;
    if (!c.activeAtCall) g->SetActive(false);
    loop->RestartWithDelay(0.5f);
    // Here the wait is cut after 10 of its 30 frames. Switching the object back on must not resume
    // it: the 40 frames that follow would be enough even for a wait that started over.
    if (c.switchedOffDuring) {
      Frames(10);
      g->SetActive(false);
      Frames(1);
    }
    g->SetActive(true);
    Frames(40);
    EXPECT_EQ(tween->enabled(), c.restarted) << c.name;
  }
}

TEST_F(UtilitiesTest, APressShrinksTheButtonAndTheReleaseRestoresIt) {
  struct Case {
    bool original111;
    Vector3 after;
  } cases[] = {{true, Vector3::one}, {false, Vector3{2, 2, 2}}};
  // A starting scale of 2 separates the two ways of restoring: with the flag set the release goes
  // to 1, without it back to 2. The pressed scale is 0.9 in both cases, an absolute value and not
  // a share of the starting scale, which would give 1.8.
  for (const Case& c : cases) {
    GameObject* g = GameObject::Create("Button");
    g->transform()->SetLocalScale({2, 2, 2});
    auto* press = g->AddComponent<ChangeScaleOnPointerDown>();
    press->UseOriginal111Scale = c.original111;
    engine::PointerEventData e;
    press->OnPointerDown(e);
    Frames(20);
    EXPECT_NEAR(g->transform()->localScale().x, 0.9f, 1e-3f);
    press->OnPointerUp(e);
    Frames(20);
    EXPECT_NEAR(g->transform()->localScale().x, c.after.x, 1e-3f);
  }
}

TEST_F(UtilitiesTest, DuringATestDriveTheBlockedButtonWarnsAndCannotBePressed) {
  for (bool testDrive : {false, true}) {
    GameData::SetIsTestDrive(testDrive);
    GameObject* g = GameObject::Create("Upgrade");
    // The host is off while the warning is assigned, so the component first acts on activation,
    // with its field filled and the test drive flag already set.
    g->SetActive(false);
    auto* button = g->AddComponent<engine::Button>();
    auto* block = g->AddComponent<InactiveButtonTilTestDrive>();
    block->TestDriveWarning = GameObject::Create("Warning");
    g->SetActive(true);
    EXPECT_EQ(block->TestDriveWarning->activeSelf(), testDrive);
    EXPECT_EQ(button->interactable(), !testDrive);
  }
}

TEST_F(UtilitiesTest, TheArrowIsHiddenWhenCreatedAndTheNewestHolderWins) {
  GameObject* arrow = GameObject::Create("Arrow");
  GameObject* host = GameObject::Create("Holder");
  arrow->transform()->SetParent(host->transform());
  auto* holder = host->AddComponent<WaypointArrow>();
  holder->arrow = arrow;
  holder->ShowArrow();
  EXPECT_TRUE(arrow->activeSelf());
  holder->HideArrow();
  EXPECT_FALSE(arrow->activeSelf());
  // The first holder still exists at this point, so Instance has to follow the latest one created
  // and not keep the first.
  auto* newer = GameObject::Create("Holder2")->AddComponent<WaypointArrow>();
  EXPECT_EQ(WaypointArrow::Instance(), newer);
  EXPECT_EQ(newer->Transform.get(), newer->transform());
}

TEST_F(UtilitiesTest, PlatformSwitchesAndTheRandomActivator) {
  GameObject* a = GameObject::Create("AndroidHidden");
  a->AddComponent<Android_Disable>();
  GameObject* i = GameObject::Create("IosHidden");
  i->AddComponent<IOS_Disable>();
  // The component switches its object off as soon as it is added, and again when something turns
  // the object back on. The iOS counterpart leaves its object alone, so the tests run as if on
  // Android.
  EXPECT_FALSE(a->activeSelf());
  a->SetActive(true);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(i->activeSelf());

  auto* random = GameObject::Create("Random")->AddComponent<ActivateRandomObject>();
  for (int k = 0; k < 3; ++k) {
    random->objects.emplace_back(GameObject::Create("Option" + std::to_string(k)));
    random->objects.back()->SetActive(false);
  }
  // The list is filled after the component is added, so the choice must wait for the first frame.
  // The options all start off, and a count of 1 therefore means that exactly one was picked.
  Frames(1);
  int on = 0;
  for (auto& o : random->objects) on += o->activeSelf() ? 1 : 0;
  EXPECT_EQ(on, 1);
  // An empty list is reported in the log under the object's name, and nothing is picked from it.
  GameObject::Create("Empty")->AddComponent<ActivateRandomObject>();
  Frames(1);
  EXPECT_TRUE(log.Contains("[ActivateRandomObject] 'Empty' has nothing to switch on"));
}

TEST_F(UtilitiesTest, TheOwnEventSystemStaysAloneAndWidgetDispatchersGo) {
  GameObject* other = GameObject::Create("OtherES");
  other->AddComponent<engine::EventSystem>();
  // The other event system is inactive, so it goes only if the search covers inactive objects too.
  other->SetActive(false);
  auto* widgets = GameObject::Create("Widgets")->AddComponent<engine::UICamera>();
  // Refs turn false once their object is destroyed, whereas the raw pointers could not be tested
  // after that.
  engine::Ref<engine::UICamera> widgetRef = widgets;
  engine::Ref<GameObject> otherRef = other;
  GameObject* mine = GameObject::Create("MyES");
  mine->AddComponent<engine::EventSystem>();
  mine->AddComponent<DestroyOtherES>();
  Frames(1);
  EXPECT_FALSE(otherRef);
  EXPECT_FALSE(widgetRef);
  EXPECT_TRUE(mine->GetComponent<engine::EventSystem>());
}

TEST_F(UtilitiesTest, TheMainScreenTurnsTheShowroomUntilTheGarageOpens) {
  auto* cam = GameObject::Create("ShowroomCamera")->AddComponent<engine::CarSelectionCamera>();
  auto* screen = GameObject::Create("MainScreen")->AddComponent<UI::Garage::MainScreen>();
  auto* garageButton = GameObject::Create("Garage")->AddComponent<engine::Button>();
  // The fields are assigned after the component is added and before the first frame, so the screen
  // must not depend on them any earlier.
  screen->buttonGarage = garageButton;
  screen->garageScreen = GameObject::Create("GarageScreen")->AddComponent<Orvik::UI::UIViewData>();
  Frames(30);
  float turned = cam->angle;
  EXPECT_GT(turned, 0.f);
  // The click has to do two things: open the garage screen and stop the turning. The angle is
  // compared after 30 more frames, enough for any further turn to show.
  garageButton->onClick.Invoke();
  Frames(30);
  EXPECT_FLOAT_EQ(cam->angle, turned);
  EXPECT_EQ(Orvik::UI::UIManager::CurrentScreen(), screen->garageScreen.get());
}

}  // namespace
