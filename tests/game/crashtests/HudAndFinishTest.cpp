// The level HUD's timer, readouts and inset, the finish zone's phases, and the scene loader.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/AddVelocityInTrigger.h"
#include "game/crashtests/ui/AdsBreakTimer.h"
#include "game/crashtests/ui/CanvasSafeArea.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/FinishTrigger.h"
#include "game/crashtests/ui/GameOverPopup.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "game/crashtests/ui/LevelTimer.h"
#include "game/crashtests/ui/PauseButton.h"
#include "game/crashtests/ui/PopupManager.h"
#include "game/crashtests/ui/Speedometer.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Time;

class HudTest : public engine::test::EngineTest {};

// The timer counts time up and shows timer minus time. Setting time one frame short of 135 makes
// the next step land on 150 - 135 = 15.00, the exact edge where the text must be red. Frames
// advances by sixtieths of a second, so the later 16 seconds overrun the 15 that are left and the
// text has to stop at zero.
TEST_F(HudTest, LevelTimerTurnsRedAtFifteenSecondsNeverShowsBelowZeroAndHoldsWhilePaused) {
  GameObject* g = engine::CreateUiObject("Timer");
  auto* t = g->AddComponent<LevelTimer>();
  t->timeText = g->AddComponent<engine::Text>();
  Frames(1);
  EXPECT_EQ(t->timer, 150.f);
  t->StartTimer();
  t->time = 135.f - 1.f / 60.f;
  Frames(1);
  EXPECT_EQ(t->timeText->text(), "15.00");
  EXPECT_EQ(t->timeText->color, engine::Color(1, 0, 0, 1));
  Time::SetTimeScale(0.f);
  float held = t->time;
  Frames(60);
  EXPECT_EQ(t->time, held);
  Time::SetTimeScale(1.f);
  Frames(60 * 16);
  EXPECT_EQ(t->timeText->text(), "0.00");
  EXPECT_FALSE(t->enableTimer) << "ended";
}

// UnPause works in two parts: the DriveThings objects come back at once, while the time scale
// stays 0 until a three-second wait ends. That wait has to run on real time, since scaled time
// stands still at scale 0 and would never end it.
TEST_F(HudTest, ResumeWaitsThreeRealSecondsAndAPauseMeanwhileCancelsIt) {
  GameObject* controls = GameObject::Create("Controls");
  auto* pause = GameObject::Create("Pause")->AddComponent<PauseButton>();
  pause->DriveThings = {engine::Ref<GameObject>(controls)};
  pause->Pause();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_FALSE(controls->activeSelf());
  pause->UnPause();
  EXPECT_TRUE(controls->activeSelf()) << "the controls come back at once";
  Frames(60 * 2);
  EXPECT_EQ(Time::timeScale(), 0.f);
  // Pausing two seconds into the wait must drop the pending resume. The four seconds after it
  // reach six since the first UnPause, well past the point where a wait left running would have
  // set the scale to 1.
  pause->Pause();
  Frames(60 * 4);
  EXPECT_EQ(Time::timeScale(), 0.f) << "the pause during the resume holds";
  pause->UnPause();
  Frames(60 * 3 + 5);
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(HudTest, SpeedometerShowsThreeDigitsAndZeroWithoutACar) {
  GameObject* g = engine::CreateUiObject("Speed");
  auto* m = g->AddComponent<Speedometer>();
  m->speedText = g->AddComponent<engine::Text>();
  Frames(1);
  EXPECT_EQ(m->speedText->text(), "000");
  GameObject* carGo = GameObject::Create("Car");
  carGo->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  auto* car = carGo->AddComponent<CarPhysicsController>();
  m->_playerCarController = car;
  // 7.5 becomes 008, so the value is rounded rather than cut off and then filled to three digits;
  // 123.4 rounds down to 123.
  for (auto [speed, shown] : {std::pair{7.5f, "008"}, std::pair{123.4f, "123"}}) {
    car->speed = speed;
    // Called by hand, so nothing else runs between writing the speed and reading the text.
    m->LateUpdate();
    EXPECT_EQ(m->speedText->text(), shown);
  }
}

TEST_F(HudTest, SafeAreaInsetOnlyOnScreensTwiceAsWideAsHigh) {
  for (auto [w, inset] : {std::pair{2340, true}, std::pair{1920, false}}) {
    // Set before the component is added, because the flag is read straight after AddComponent.
    // 2340 by 1080 is a ratio of about 2.17 and gets the inset; 1920 by 1080 is about 1.78 and
    // does not.
    engine::Screen::SetResolution(w, 1080, true);
    GameObject* g = engine::CreateUiObject("Canvas");
    auto* s = g->AddComponent<CanvasSafeArea>();
    EXPECT_EQ(s->_needUpdateSafeArea, inset) << w;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    Frames(1);
    if (inset) {
      EXPECT_EQ(engine::RectOf(g)->offsetMax().x, 65.f);
    }
  }
}

// A finish zone in front of a held car, with a game-over popup.
class FinishZoneTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Built as a scene, so the container wakes with its car already set.
    engine::SceneManager::Register("Level", [this](engine::Scene&) {
      GameObject* carGo = GameObject::Create("Car");
      // Gravity would add a falling speed to the velocity a test sets, and the zone's phases
      // depend on speed.
      carGo->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
      car = carGo->AddComponent<CarPhysicsController>();
      GameObject::Create("Holder")->AddComponent<CarContainer>()->currCarControllerV3 = car;
      popup = engine::CreateUiObject("Popup")->AddComponent<GameOverPopup>();
      popup->gameObject()->SetActive(false);
      GameObject::Create("Popups")->AddComponent<PopupManager>()->gameOverPopup = popup;
      zone = GameObject::Create("Finish")->AddComponent<FinishTrigger>();
    });
    engine::SceneManager::LoadScene("Level");
    Frames(2);
  }
  CarPhysicsController* car = nullptr;
  GameOverPopup* popup = nullptr;
  FinishTrigger* zone = nullptr;
};

// One stop traced through the phases: 80 km/h gives scale 0.4, 20 km/h gives 0.7, and 2 km/h ends
// the game and restores 1. The popup is still hidden 100 frames (1.67 s) later and shown after 130
// (2.17 s).
TEST_F(FinishZoneTest, SlowsDownInStepsThenShowsSuccessTwoRealSecondsAfterTheStop) {
  auto kmh = [this](float v) { car->rigid->SetVelocity({0, 0, v / 3.6f}); };
  kmh(80.f);
  Frames(1);
  // Entered by hand with a null collider, so the zone must get the car's speed from somewhere
  // other than this argument.
  zone->OnTriggerEnter(nullptr);
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.4f);
  kmh(20.f);
  Frames(2);
  EXPECT_EQ(Time::timeScale(), 0.7f);
  kmh(2.f);
  Frames(2);
  EXPECT_TRUE(zone->gameEnd);
  EXPECT_EQ(Time::timeScale(), 1.f);
  Frames(100);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  Frames(30);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(FinishZoneTest, ACarThatNeverStopsEndsByTheAutoTimer) {
  car->rigid->SetVelocity({0, 0, 80.f / 3.6f});
  Frames(1);
  zone->OnTriggerEnter(nullptr);
  // Real time: ten seconds although the game runs at 0.4.
  Frames(60 * 10 + 5);
  // 605 frames are just over ten real seconds but only about four of game time at 0.4, so a limit
  // counted in scaled time would not have run out yet.
  EXPECT_TRUE(zone->gameEnd);
  Frames(60 * 2 + 5);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

// One physics step gives a resting body a velocity of acceleration times step length, so dividing
// by the fixed step gives the acceleration back. The tolerance allows 16 to 24 for the crate and
// 3.2 to 4.8 for KNIGHT; the ranges do not meet, so one case cannot pass as the other.
TEST_F(FinishZoneTest, PushZoneGivesAKnightAFifthOfTheAcceleration) {
  GameObject* pushGo = GameObject::Create("Push");
  auto* push = pushGo->AddComponent<AddVelocityInTrigger>();
  for (auto [name, expected] : {std::pair{"Crate", 20.f}, std::pair{"KNIGHT", 4.f}}) {
    GameObject* b = GameObject::Create(name);
    b->SetTag("AI");
    auto* rb = b->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    // A mass other than 1 tells an acceleration from a force: a force of 20 on a mass of 3 would
    // give about 6.7, outside the crate's range.
    rb->SetMass(3.f);
    auto* col = b->AddComponent<engine::BoxCollider>();
    Frames(1);
    push->OnTriggerStay(col);
    Frames(1);
    float a = rb->velocity().magnitude() / Time::fixedDeltaTime();
    EXPECT_NEAR(a, expected, expected * 0.2f) << name;
    push->OnTriggerExit(col);
    engine::Destroy(b);
    Frames(1);
  }
}

// Both scenes bring their own loader, so a change of scene also tests what becomes of a second
// one. builds tells a real reload from a request that did nothing.
class SceneLoaderTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    builds = 0;
    // This order is the build order: B follows A, which the next-scene test relies on.
    for (const char* n : {"A", "B"}) {
      engine::SceneManager::Register(n, [this](engine::Scene&) {
        ++builds;
        GameObject::Create("Loader")->AddComponent<SceneLoader>();
        GameObject* c = GameObject::Create("Canvas");
        c->SetTag("canvas");
      });
    }
    engine::SceneManager::LoadScene("A");
    Frames(1);
  }
  int builds = 0;
};

// Time scale and canvas are checked before a frame has run, so LoadLevelByName must set both
// during the call. The three builds are A in SetUp, B, and the reload of B; a second request that
// was queued instead of ignored would add a fourth.
TEST_F(SceneLoaderTest, OneLoadAtATimeAtNormalSpeedWithTheCanvasOff) {
  ASSERT_TRUE(SceneLoader::Instance);
  GameObject* canvas = GameObject::FindWithTag("canvas");
  Time::SetTimeScale(0.4f);
  SceneLoader::Instance->LoadLevelByName("B");
  SceneLoader::Instance->LoadLevelByName("A");  // ignored while busy
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(canvas->activeSelf());
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
  EXPECT_FALSE(SceneLoader::Instance->busy());
  EXPECT_EQ(engine::FindObjectsOfType<SceneLoader>().size(), 1u) << "the copy in the new scene removed itself";
  SceneLoader::Instance->LoadLevelByName(std::nullopt);
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B") << "no name reloads";
  EXPECT_EQ(builds, 3);
}

TEST_F(SceneLoaderTest, NextSceneFollowsTheBuildOrder) {
  SceneLoader::Instance->LoadNextScene();
  Frames(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
  EXPECT_EQ(SceneLoader::GetCurrSceneName(), "B");
}

}  // namespace

namespace {

// A level canvas with its HUD groups, in a scene of the given name.
class LevelCanvasTest : public engine::test::EngineTest {
 protected:
  // The scene name decides which groups the level shows, so the same canvas is built under
  // different names. Opening again loads a fresh scene and points the members at its objects;
  // pointers kept from the scene before are then stale.
  void Open(const std::string& scene) {
    engine::SceneManager::Register(scene, [this](engine::Scene&) {
      GameObject* canvas = engine::CreateUiObject("Canvas");
      ui = canvas->AddComponent<LevelCanvasController>();
      auto group = [canvas](const char* name) { return engine::CreateUiObject(name, canvas->transform()); };
      ui->DashBoard = group("Dashboard");
      ui->ControlButtons = group("Controls");
      ui->CarHP = group("CarHP");
      ui->ResetCarButton = group("Reset");
      ui->ChangeCameraButton = group("Camera");
      ui->PauseButton = group("Pause");
      ui->PausePanel = group("PausePanel");
      ui->WrongWaySign = group("WrongWay");
      buttons = group("MobileButtons")->AddComponent<MobileButtons>();
      buttons->NOSButton = engine::CreateUiObject("NOS", buttons->transform())->AddComponent<CarTouchControl>();
      nitro = buttons->NOSButton->gameObject();
      GameObject* timer = group("LevelTimer");
      timer->AddComponent<LevelTimer>();
      ui->LevelTimer = timer;
      GameObject* ads = group("AdsTimer");
      ads->AddComponent<AdsBreakTimer>();
      ui->AdsTimer = ads;
      popup = group("Popup")->AddComponent<GameOverPopup>();
      popup->MainBackground = group("Main");
      popup->FreemodeBackground = group("Free");
      popup->SuccessText = group("Success");
      popup->FailedText = group("Failed");
    });
    engine::SceneManager::LoadScene(scene);
    Frames(2);
  }
  LevelCanvasController* ui = nullptr;
  GameOverPopup* popup = nullptr;
  MobileButtons* buttons = nullptr;
  GameObject* nitro = nullptr;
};

// The dashboard and hit points are on as soon as the countdown starts, the pause button after
// about three seconds. At 60 frames a second that is frame 180, between the checks at 170 and 185.
TEST_F(LevelCanvasTest, NumberedLevelShowsItsGroupsByPhaseAndRunsTheTimer) {
  Open("Level 3");
  EXPECT_FALSE(ui->DashBoard->activeSelf());
  EXPECT_FALSE(ui->PauseButton->activeSelf());
  EXPECT_FALSE(ui->AdsTimer) << "the countdown notice belongs to the free maps";
  ui->StartEngineCountdown();
  EXPECT_TRUE(ui->DashBoard->activeSelf());
  EXPECT_TRUE(ui->CarHP->activeSelf());
  Frames(170);
  EXPECT_FALSE(ui->PauseButton->activeSelf());
  Frames(15);
  EXPECT_TRUE(ui->PauseButton->activeSelf());
  EXPECT_TRUE(ui->ResetCarButton->activeSelf());
  EXPECT_TRUE(ui->LevelTimer->GetComponent<LevelTimer>()->enableTimer);
  // A static call, so it has to find the open canvas by itself.
  LevelCanvasController::PlayerEnteredTrigger();
  EXPECT_FALSE(ui->DashBoard->activeSelf());
  EXPECT_FALSE(ui->LevelTimer->activeSelf());
  popup->ShowResult(false);
  EXPECT_TRUE(popup->FailedText->activeSelf());
  EXPECT_FALSE(popup->SuccessText->activeSelf());
  EXPECT_TRUE(popup->MainBackground->activeSelf());
  EXPECT_FALSE(popup->FreemodeBackground->activeSelf());
}

TEST_F(LevelCanvasTest, TestAngarHasNoHitPointsNitroOrTimerButKeepsTheNotice) {
  Open("test_angar");
  EXPECT_FALSE(nitro->activeSelf()) << "hidden through the driving buttons";
  ASSERT_TRUE(ui->AdsTimer);
  ui->StartEngineCountdown();
  // 200 frames are past the three-second countdown, so a group still off here is left out on this
  // scene, not merely late.
  Frames(200);
  EXPECT_FALSE(ui->CarHP->activeSelf());
  EXPECT_TRUE(ui->PauseButton->activeSelf());
  EXPECT_FALSE(ui->LevelTimer->GetComponent<LevelTimer>()->enableTimer);
}

TEST_F(LevelCanvasTest, NumberedLevelKeepsItsNitroButton) {
  Open("Level 3");
  EXPECT_TRUE(nitro->activeSelf());
}

// The driving buttons show the nitro button whenever the car has nitro; on the test garage it stays hidden
// all the same.
TEST_F(LevelCanvasTest, NitroButtonFollowsTheCarExceptOnTheTestGarage) {
  // The first case shows the scene winning over a car with nitro, the last a car without nitro
  // hiding the button where the scene allows it.
  struct Case {
    const char* scene;
    bool carHasNitro;
    bool shown;
  } cases[] = {{"test_angar", true, false}, {"Level 3", true, true}, {"Level 3", false, false}};
  for (const auto& c : cases) {
    Open(c.scene);
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* controller = car->AddComponent<CarPhysicsController>();
    controller->useNOS = c.carHasNitro;
    buttons->_playerCarController = controller;
    ui->StartEngineCountdown();
    Frames(200);
    EXPECT_EQ(nitro->activeSelf(), c.shown) << c.scene << (c.carHasNitro ? " with" : " without") << " nitro";
  }
}

// Success is tried first because a failure swaps the backgrounds, and the check that success
// leaves them alone needs them unswapped.
TEST_F(LevelCanvasTest, FreeMapFailureDropsTheNoticeAndShowsTheFreeBackground) {
  Open("FREEMODE");
  popup->ShowResult(true);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(popup->MainBackground->activeSelf()) << "success leaves the backgrounds as they were";
  popup->ShowResult(false);
  Frames(1);
  EXPECT_TRUE(engine::FindObjectsOfType<AdsBreakTimer>().empty());
  EXPECT_TRUE(popup->FreemodeBackground->activeSelf());
  EXPECT_FALSE(popup->MainBackground->activeSelf());
}

}  // namespace
