// The round frame of the arena levels: one owner of the time scale, the 3-2-1-GO in each mode, the
// player's hit points and the defeat they trigger, the result popups and their labels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/secondpackage/UserInput.h"
#include "game/foundation/utils/TimeScaleOwner.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/Countdown.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/FreeRideManager.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/InGameManager.h"
#include "game/modes/TarvButton.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/softbody/MobileUI.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Time;

// --- The time-scale owner -------------------------------------------------------------------------

struct ScaleCase {
  const char* name;
  // The steps are stored when the suite is registered and run only inside the test body, so each
  // case starts from the time scale that its own set-up leaves.
  std::function<void()> steps;
  float expected;
};

// googletest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class TimeScaleCases : public engine::test::EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleCases, TheScaleIsWhatStandsAfterTheSteps) {
  GetParam().steps();
  EXPECT_FLOAT_EQ(Time::timeScale(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Owner, TimeScaleCases,
    ::testing::Values(
        ScaleCase{"SlowMotionEndsBackToNormal", [] { TimeScaleOwner::EndSlowMotion(TimeScaleOwner::BeginSlowMotion(0.2f)); }, 1.f},
        ScaleCase{"SlowMotionEndingDuringThePauseLeavesItPaused",
                  [] {
                    // BeginSlowMotion returns a handle that EndSlowMotion needs later. The pause
                    // lies over the slow motion, so ending it here must not bring the scale back
                    // to 1 while the pause stands.
                    int s = TimeScaleOwner::BeginSlowMotion(0.2f);
                    TimeScaleOwner::Pause();
                    TimeScaleOwner::EndSlowMotion(s);
                  },
                  0.f},
        ScaleCase{"ResumeAfterTheSlowMotionEndedIsNormalTime",
                  [] {
                    int s = TimeScaleOwner::BeginSlowMotion(0.2f);
                    TimeScaleOwner::Pause();
                    TimeScaleOwner::EndSlowMotion(s);
                    TimeScaleOwner::Resume();
                  },
                  1.f},
        ScaleCase{"ResumeDuringTheSlowMotionIsSlow",
                  [] {
                    // This slow motion is never ended, so lifting the pause uncovers it again:
                    // 0.4, then 0, then 0.4.
                    TimeScaleOwner::BeginSlowMotion(0.4f);
                    TimeScaleOwner::Pause();
                    TimeScaleOwner::Resume();
                  },
                  0.4f},
        ScaleCase{"AnEarlierSlowMotionEndingLeavesTheLaterOne",
                  [] {
                    // The handle picks which slow motion ends. With 0.4 begun first and 0.2
                    // second, ending the first leaves 0.2; dropping simply the latest would give
                    // 0.4.
                    int first = TimeScaleOwner::BeginSlowMotion(0.4f);
                    TimeScaleOwner::BeginSlowMotion(0.2f);
                    TimeScaleOwner::EndSlowMotion(first);
                  },
                  0.2f},
        ScaleCase{"TheFreezeOutlastsSlowMotionAndResume",
                  [] {
                    // Nothing in these steps lifts the freeze. Ending the slow motion and a full
                    // pause and resume each remove only their own hold, so the scale stays 0.
                    int s = TimeScaleOwner::BeginSlowMotion(0.2f);
                    TimeScaleOwner::Freeze();
                    TimeScaleOwner::EndSlowMotion(s);
                    TimeScaleOwner::Pause();
                    TimeScaleOwner::Resume();
                  },
                  0.f},
        ScaleCase{"ASceneChangeEndsEverything",
                  [] {
                    // Two empty scenes are enough, since only the change from A to B matters. A
                    // frame is stepped after each load, before the next step relies on the new
                    // scene.
                    engine::SceneManager::Register("A", [](engine::Scene&) {});
                    engine::SceneManager::Register("B", [](engine::Scene&) {});
                    engine::SceneManager::LoadScene("A");
                    engine::Loop::StepFrame(1.f / 60.f);
                    TimeScaleOwner::BeginSlowMotion(0.2f);
                    TimeScaleOwner::Freeze();
                    engine::SceneManager::LoadScene("B");
                    engine::Loop::StepFrame(1.f / 60.f);
                    // A new slow motion in B shows what was cleared: had the freeze outlived the
                    // change, the scale would be 0 and not 0.5.
                    TimeScaleOwner::BeginSlowMotion(0.5f);
                  },
                  0.5f}),
    [](const auto& c) { return std::string(c.param.name); });

// --- Labels ---------------------------------------------------------------------------------------

TEST(RoundTime, ReadsMinutesSecondsAndHundredths) {
  // The cases fix the edges. 59.999 is cut to 59.99 and not rounded up to a minute, 3660.5 s is 61
  // minutes and shows 01 because whole hours are dropped, and a negative time reads as zero.
  const std::pair<float, const char*> cases[] = {
      {65.27f, "01:05.27"}, {0.f, "00:00.00"}, {59.999f, "00:59.99"}, {3599.f, "59:59.00"}, {3660.5f, "01:00.50"},
      {-3.f, "00:00.00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(InGameGUI::ConvertTime(seconds), text) << seconds;
}

class ResultLabels : public engine::test::EngineTest {
 protected:
  struct Row {
    GameObject* row;
    engine::Text* coins;
    engine::Text* gold;
  };
  // Both labels are children of the row, so their local positions stay put when the row itself
  // moves, and a test can tell the two kinds of shift apart. The start is row 0, coins -150, gold
  // 150.
  static Row Make(const std::string& coins, const std::string& gold) {
    GameObject* row = GameObject::Create("Rewards");
    GameObject* c = GameObject::Create("Coins", row->transform());
    c->transform()->SetLocalPosition({-150, 0, 0});
    GameObject* g = GameObject::Create("Crystals", row->transform());
    g->transform()->SetLocalPosition({150, 0, 0});
    Row r{row, c->AddComponent<engine::Text>(), g->AddComponent<engine::Text>()};
    r.coins->SetText(coins);
    r.gold->SetText(gold);
    return r;
  }
};

TEST_F(ResultLabels, AZeroAmountIsHiddenAndTheRowClosesUp) {
  struct Case {
    const char* coins;
    const char* gold;
    bool coinsShown, goldShown;
    float rowX, coinsX;
  };
  // Each hidden amount moves the row by 75, so two zeros give 150. A zero gold also moves the
  // coins label from -150 to 150, the gold's place, while zero coins alone leave it at -150.
  const Case cases[] = {
      {"500", "3", true, true, 0, -150},
      {"0", "3", false, true, 75, -150},
      {"60", "0", true, false, 75, 150},
      {"0", "0", false, false, 150, 150},
  };
  for (const Case& c : cases) {
    // Every case gets a new row, because the layout shifts what it is given and the shifts of
    // earlier cases would add up.
    Row r = Make(c.coins, c.gold);
    InGameGUI::LayoutResultLabels(r.coins, r.gold);
    EXPECT_EQ(r.coins->gameObject()->activeSelf(), c.coinsShown) << c.coins << "/" << c.gold;
    EXPECT_EQ(r.gold->gameObject()->activeSelf(), c.goldShown) << c.coins << "/" << c.gold;
    EXPECT_FLOAT_EQ(r.row->transform()->localPosition().x, c.rowX) << c.coins << "/" << c.gold;
    EXPECT_FLOAT_EQ(r.coins->transform()->localPosition().x, c.coinsX) << c.coins << "/" << c.gold;
  }
}

// --- A round frame without cars -------------------------------------------------------------------

class RoundFrame : public engine::test::EngineTest {
 protected:
  // A HUD with the parts the frame drives, and a countdown under it.
  InGameGUI* Hud() {
    GameObject* holder = GameObject::Create("InGameGUI");
    // The holder stays off until all parts are assigned, so that the component wakes with its
    // fields filled. Switching it on earlier would wake it with null parts.
    holder->SetActive(false);
    gui = holder->AddComponent<InGameGUI>();
    auto object = [](const char* name, bool on) {
      GameObject* g = GameObject::Create(name);
      g->SetActive(on);
      return g;
    };
    gui->loadingScreen = object("Cover", true);
    gui->hud = object("Hud", true);
    gui->RCCbuttons = object("Buttons", true);
    gui->popupWin = object("Win", false);
    gui->popupLose = object("Lose", false);
    gui->popupPause = object("Pause", false);
    gui->popupBots = object("Bots", false);
    gui->popupDerby = object("DerbyPanel", false);
    gui->popupFreeride = object("FreePanel", false);
    gui->txtDerby = object("Alive", true)->AddComponent<engine::Text>();
    gui->loseTime = object("LoseTime", true)->AddComponent<engine::Text>();
    // The coins label needs a row above it, since LayoutResultLabels is handed only the labels and
    // yet moves the row they sit in.
    gui->loseCoins = GameObject::Create("LoseCoins", object("LoseRow", true)->transform())->AddComponent<engine::Text>();
    gui->loseGold = object("LoseGold", true)->AddComponent<engine::Text>();
    gui->hpFill = object("Fill", true)->AddComponent<engine::Image>();
    gui->hpIcon = object("Icon", true)->AddComponent<engine::Image>();
    // The order matters: the icons run from empty at the front to full at the back.
    for (const char* s : {"Hp0", "Hp1", "Hp2", "Hp3"}) gui->hpIcons.push_back(engine::Sprite::Create(s));
    GameObject* cd = GameObject::Create("Countdown");
    // The countdown also gets its fields while it is off. It is left off here, and the GUI
    // receives it as popup321.
    cd->SetActive(false);
    countdown = cd->AddComponent<Countdown>();
    countdown->c3 = object("3", false);
    countdown->go = object("GO", false);
    gui->popup321 = cd;
    holder->SetActive(true);
    return gui;
  }
  // The flag is stored before the manager exists, so it is in place whenever the manager reads it.
  // Tests that use this call it before Hud, so the GUI wakes with a manager already there.
  DerbyManager* Derby(bool derby) {
    engine::PlayerPrefs::SetInt("IsDerby", derby ? 1 : 0);
    auto* d = GameObject::Create("DerbyManager")->AddComponent<DerbyManager>();
    // Entry 0 belongs to the first place, so a player who ends second gets 250 coins and 1 gold.
    d->placeRewards = {500, 250, 120, 60, 20};
    d->placeGolds = {3, 1, 0, 0, 0};
    return d;
  }
  // A computer car the spawner holds (the level has no spawn points, so it spawns no more).
  CarHealth* Bot() {
    // The spawner is made on the first call and shared by later ones, so several bots land in one
    // list.
    if (!BotSpawner::Instance()) GameObject::Create("BotSpawner")->AddComponent<BotSpawner>();
    GameObject* car = GameObject::Create("Bot");
    auto* body = car->AddComponent<engine::Rigidbody>();
    // These scenes have no ground, so gravity would let the car fall for as long as a test runs.
    body->SetUseGravity(false);
    BotSpawner::Instance()->bots.emplace_back(body);
    return car->AddComponent<CarHealth>();
  }
  // Game seconds until GO started the round (the countdown switched off), or -1 within `limit`.
  float SecondsToGo(float limit) {
    // The time counts from this call and not from the first number shown, so any wait before the
    // countdown is part of the result. The countdown's object must already be on, since being off
    // is read as GO.
    const float start = Time::time();
    if (!engine::Loop::RunUntil([this] { return !countdown->gameObject()->activeSelf(); }, limit)) return -1.f;
    return Time::time() - start;
  }
  InGameGUI* gui = nullptr;
  Countdown* countdown = nullptr;
};

// The first wait has to run out its ten seconds with the chooser still open. Only SetBotsAndStart
// lets the count begin, and the seconds are then measured from that call.
TEST_F(RoundFrame, TheDerbyWaitsForTheChooserAndThenCountsThreeSecondsToGo) {
  DerbyManager* derby = Derby(true);
  Bot();
  Hud();
  EXPECT_LT(SecondsToGo(10.f), 0.f) << "GO without the chooser's start";
  EXPECT_TRUE(gui->popupBots->activeSelf());
  EXPECT_FALSE(gui->loadingScreen->activeSelf());
  EXPECT_FALSE(derby->isGame);
  derby->SetBotsAndStart();
  countdown->CallCD2();  // a second start changes nothing
  // Measured after both starts, so a second start that began the count anew or cut it short would
  // have to keep within 0.1 s of three seconds to go unnoticed.
  const float toGo = SecondsToGo(10.f);
  EXPECT_NEAR(toGo, 3.f, 0.1f);
  EXPECT_TRUE(derby->isGame);
  // The GO label is an object of its own here and not a child of the countdown, so it can still
  // show after the countdown is switched off.
  EXPECT_TRUE(countdown->go->activeSelf());
  EXPECT_FALSE(gui->popupBots->activeSelf());
}

TEST_F(RoundFrame, FreeRideOfTheDerbyManagerStartsAfterASecondAndAFreeRideMarkerAfterTwoFrames) {
  Derby(false);
  Hud();
  // One second of waiting plus the three of the count gives 4.
  EXPECT_NEAR(SecondsToGo(10.f), 4.f, 0.1f);
  EXPECT_TRUE(DerbyManager::Instance()->isGame);
}

TEST_F(RoundFrame, AFreeRideMarkerLevelStartsAfterTwoFrames) {
  GameObject::Create("FreeRide")->AddComponent<FreeRideManager>();
  Hud();
  // Two frames of 1/60 s and the three-second count give about 3.03 s. The tolerance of 0.05 rules
  // out the one-second wait that the derby manager adds.
  EXPECT_NEAR(SecondsToGo(10.f), 3.f + 2.f / 60.f, 0.05f);
}

// Follows one loss from the hit points to the frozen popup. The manager takes reports only from
// the car set as its player, so every report is sent for the other car as well.
TEST_F(RoundFrame, HitPointsShowOnlyThePlayersCarAndAnEmptyBarLosesOneSecondLater) {
  DerbyManager* derby = Derby(true);
  Hud();
  auto* manager = GameObject::Create("InGameManager")->AddComponent<InGameManager>();
  auto* mine = GameObject::Create("Mine")->AddComponent<CarHealth>();
  CarHealth* other = Bot();
  // The player must be set before any report, because the manager compares the reporting car with
  // it.
  manager->player = mine;
  manager->SetMaxPlayerHealth(80.f, other);
  EXPECT_EQ(manager->maxHealth, 0.f) << "another car's maximum";
  manager->SetMaxPlayerHealth(80.f, mine);
  EXPECT_EQ(gui->hpIcon->sprite, gui->hpIcons.back()) << "full hit points show the last stage";
  EXPECT_FLOAT_EQ(gui->hpFill->fillAmount(), 1.f);
  manager->UpdatePlayerHealth(0.f, other);
  EXPECT_FLOAT_EQ(gui->hpFill->fillAmount(), 1.f);
  manager->UpdatePlayerHealth(20.f, mine);
  // 20 of 80 hit points fill a quarter of the bar.
  EXPECT_FLOAT_EQ(gui->hpFill->fillAmount(), 0.25f);

  derby->SetBotsAndStart();
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return derby->isGame; }, 10.f));
  // The one bot left alive decides the reward below: the player who loses now is second.
  ASSERT_EQ(derby->aliveBots.size(), 1u);
  manager->UpdatePlayerHealth(0.f, mine);
  EXPECT_EQ(gui->hpIcon->sprite, gui->hpIcons.front());
  // The checks at 0.9 s and 1.1 s enclose the one-second delay between the empty bar and the
  // defeat.
  engine::Loop::RunFor(0.9f);
  EXPECT_TRUE(derby->isGame);
  engine::Loop::RunFor(0.2f);
  EXPECT_FALSE(derby->isGame) << "lost 1 s after the bar emptied";
  // Second place reads entry 1 of both tables, 250 and 1. The labels are already filled while the
  // popup is still hidden.
  EXPECT_EQ(gui->loseCoins->text(), "250");
  EXPECT_EQ(gui->loseGold->text(), "1");
  // The popup 2 s of game time later, and the game frozen from then on.
  EXPECT_FALSE(gui->hud->activeSelf());
  engine::Loop::RunFor(1.9f);
  EXPECT_FALSE(gui->popupLose->activeSelf());
  engine::Loop::RunFor(0.2f);
  EXPECT_TRUE(gui->popupLose->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.f);
  // UnPause takes away only a pause, and the freeze set by the result is a separate hold.
  gui->UnPause();
  EXPECT_EQ(Time::timeScale(), 0.f) << "the result stays frozen";
}

TEST_F(RoundFrame, PauseStopsTimeAndResumeBringsBackWhatStandsThen) {
  Hud();
  gui->Pause();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(gui->popupPause->activeSelf());
  EXPECT_FALSE(gui->RCCbuttons->activeSelf());
  // Begun under the pause, the slow motion must not raise the scale from 0 to 0.2.
  const int slow = TimeScaleOwner::BeginSlowMotion(0.2f);  // a wreck during the pause
  EXPECT_EQ(Time::timeScale(), 0.f);
  TimeScaleOwner::EndSlowMotion(slow);
  EXPECT_EQ(Time::timeScale(), 0.f) << "the end of the slow motion undid the pause";
  // With the slow motion already ended, nothing is left under the pause and the scale returns to
  // 1. Had it still been running, 0.2 would stand.
  gui->UnPause();
  EXPECT_EQ(Time::timeScale(), 1.f) << "the ended slow motion came back";
  EXPECT_FALSE(gui->popupPause->activeSelf());
}

TEST_F(RoundFrame, TheSecondPackagesControlsHandTheirInputToTheHudsSteeringButtons) {
  Hud();
  for (bool right : {false, true}) {
    GameObject* b = GameObject::Create(right ? "SteerRight" : "SteerLeft");
    // The buttons start switched off, so finding one on later shows that the controls turned it
    // on.
    b->SetActive(false);
    auto* t = b->AddComponent<TarvButton>();
    t->isRight = right;
    (right ? gui->btnRight : gui->btnLeft) = t;
  }
  GameObject* car = GameObject::Create("Car");
  auto* input = car->AddComponent<engine::secondpackage::UserInput>();
  // With the keyboard off, the buttons are the only source of the steering value.
  input->ReadKeyboard = false;
  auto* controls = GameObject::Create("Controls")->AddComponent<MobileUI>();
  controls->UserInput = input;
  // The input is assigned after the component was added, so a frame has to pass before the buttons
  // are linked to it.
  Frames(1);
  EXPECT_TRUE(gui->btnLeft->gameObject()->activeSelf());
  gui->btnRight->OnPress(true);
  EXPECT_EQ(input->horizontal, 1.f);
  // The right button is let go before the left is pressed, so the -1 that follows comes from the
  // left button alone.
  gui->btnRight->OnPress(false);
  gui->btnLeft->OnPress(true);
  EXPECT_EQ(input->horizontal, -1.f);
  EXPECT_TRUE(gui->btnLeft->isPressed);
  gui->btnLeft->OnPress(false);
  EXPECT_EQ(input->horizontal, 0.f);
}

}  // namespace
