// What the fall-cars race and the challenge pay and show on the round HUD's result popups.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Text.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/challenges/ChallengesMenu.h"
#include "game/profile/InGameCurrency.h"
#include "game/services/Analytics.h"
#include "scenes/arena/ArenaHud.h"
#include "scenes/challenges/ChallengeTiles.h"
#include "scenes/race/RoadPieces.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// An object or Text that can't be found yields a "<missing path>" marker instead of a null
// dereference, so a failed comparison names the path it looked for.
std::string TextAt(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  auto* t = g ? g->GetComponent<Text>() : nullptr;
  return t ? t->text() : "<missing " + path + ">";
}
// A path that isn't found counts as not shown, just like an object hidden by itself or by a
// parent.
bool Shown(const std::string& path) {
  GameObject* g = GameObject::Find(path);
  return g && g->activeInHierarchy();
}

class RoundResults : public engine::test::EngineTest {
 protected:
  // The SDK's log is emptied before the Analytics component exists, so Sent() holds only what the
  // current test causes. The HUD is built here too, because the tests add the challenge manager or
  // the race afterwards and then read labels by their Canvas paths.
  void SetUp() override {
    EngineTest::SetUp();
    AnalyticsSdk::ResetForTests();
    GameObject::Create("Analytics")->AddComponent<Analytics>();
    GameObject::Create("InGameCurrency")->AddComponent<InGameCurrency>();
    scenes::arena::BuildArenaHud();
  }
  // The tests compare these balances with the reward itself, not with a difference, so they rely
  // on a store that starts each test empty.
  static int Coins() { return PlayerPrefs::GetInt("shopcurrency"); }
  static int Crystals() { return PlayerPrefs::GetInt("shopcrystals"); }
  static std::vector<std::string> Sent() { return AnalyticsSdk::LoggedNames(); }
};

// A challenge finished: the first finish of a challenge pays 15 coins and a crystal, every later one
// 5 coins and no crystal (that label hidden), faster or not; the last challenge offers restart, not next.
struct FinishCase {
  const char* name;
  // Counted from zero: 14 is the last of the 15 challenges, while the analytics event counts from
  // one.
  int challenge;
  float storedBest;  // 0: none
  float run;
  int coins, crystals;
  // The smaller of storedBest and run, or the run when nothing was stored: 30 and 20 leave 20, 10
  // and 20 leave 10.
  float bestAfter;
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class ChallengeFinish : public RoundResults, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(ChallengeFinish, PaysByFirstFinishKeepsTheBestAndOffersTheNextChallenge) {
  const FinishCase& c = GetParam();
  // Written before the manager is created, so the choice is in place whenever the manager reads
  // it.
  PlayerPrefs::SetInt("CurrentChallenge", c.challenge);
  // For 0 the key stays absent, which is the state of a challenge that was never finished.
  if (c.storedBest > 0) PlayerPrefs::SetFloat(ChallengeManagerIngame::RecordKey(c.challenge), c.storedBest);
  auto* m = GameObject::Create("ChallengeManagerIngame")->AddComponent<ChallengeManagerIngame>();
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/Hud/ChallengePanel"));
  m->StartGame();
  Loop::RunFor(c.run);
  // Compared with the manager's own timer, since whole frames need not add up to exactly c.run.
  EXPECT_EQ(TextAt("Canvas/Hud/ChallengePanel/ClockPlate/Clock"), InGameGUI::ConvertTime(m->timer));
  // Taken before Win(), because the popup is read 2.1 s later and must still show the time of the
  // finish.
  const float time = m->timer;
  m->Win();
  Loop::RunFor(2.1f);
  ASSERT_TRUE(Shown("Canvas/PopupWin"));
  EXPECT_EQ(TextAt("Canvas/PopupWin/Time"), InGameGUI::ConvertTime(time));
  EXPECT_EQ(TextAt("Canvas/PopupWin/Rewards/Coins"), std::to_string(c.coins));
  // The doubled amount is only displayed: a first finish shows 30 here while the balance below
  // stays at 15.
  EXPECT_EQ(TextAt("Canvas/PopupWin/CoinsX2"), std::to_string(2 * c.coins));
  EXPECT_EQ(Shown("Canvas/PopupWin/Rewards/Crystals"), c.crystals > 0);
  EXPECT_EQ(Coins(), c.coins);
  EXPECT_EQ(Crystals(), c.crystals);
  // The record comes from a timer that advances by frames, so it may miss the nominal 20 s by a
  // fraction of a second.
  EXPECT_NEAR(PlayerPrefs::GetFloat(ChallengeManagerIngame::RecordKey(c.challenge)), c.bestAfter, 0.05f);
  const bool last = c.challenge == 14;
  EXPECT_EQ(Shown("Canvas/PopupWin/NextChallenge"), !last);
  EXPECT_EQ(Shown("Canvas/PopupWin/Restart"), last);
  // Only the newest event is compared; challenge 0 gives "Finish_challenge_1".
  EXPECT_EQ(Sent().back(), "Finish_challenge_" + std::to_string(c.challenge + 1));
}

// FasterLater and SlowerLater both pay 5 and differ only in the record kept. LastChallenge has no
// stored best, so it pays the first-finish 15 and a crystal, and also swaps the next button for
// restart.
INSTANTIATE_TEST_SUITE_P(
    Finishes, ChallengeFinish,
    ::testing::Values(FinishCase{"FirstFinish", 0, 0, 20, 15, 1, 20}, FinishCase{"FasterLater", 3, 30, 20, 5, 0, 20},
                      FinishCase{"SlowerLater", 3, 10, 20, 5, 0, 10}, FinishCase{"LastChallenge", 14, 0, 12, 15, 1, 12}),
    [](const ::testing::TestParamInfo<FinishCase>& i) { return std::string(i.param.name); });

TEST_F(RoundResults, ALostChallengePaysNothingAndShowsOneCoin) {
  auto* m = GameObject::Create("ChallengeManagerIngame")->AddComponent<ChallengeManagerIngame>();
  Frames(2);
  m->StartGame();
  Loop::RunFor(3.f);
  m->Lose();
  Loop::RunFor(2.1f);
  ASSERT_TRUE(Shown("Canvas/PopupLose"));
  // The 1 is on the label only; the balance checked below stays at 0.
  EXPECT_EQ(TextAt("Canvas/PopupLose/Rewards/Coins"), "1");
  EXPECT_FALSE(Shown("Canvas/PopupLose/Rewards/Crystals"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Crystals(), 0);
  // A loss must leave no record behind, or the next finish would no longer look like the first.
  EXPECT_FALSE(PlayerPrefs::HasKey(ChallengeManagerIngame::RecordKey(0)));
}

// The race's result by the live place: the win pays the first place, a loss the place the player held,
// also after a fall; the place label reads place over racers while it runs.
struct RaceCase {
  const char* name;
  bool win;
  // Read only when win is false; it is what Lose() receives.
  bool fall;
  // A smaller x is further ahead: -300 leads all the cars, -50 has one in front and is second, 50
  // has two in front and is third.
  float playerX;  // the computer cars stand at -100, 0 and 100
  int coins, crystals;
  const char* place;
};
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

class RaceResult : public RoundResults, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceResult, PaysByTheLivePlaceAndShowsTheRaceTime) {
  const RaceCase& c = GetParam();
  scenes::race::RegisterRoadPieces();
  GameObject* g = GameObject::Create("FallCarsMapGenerator");
  // Kept inactive while the component is added and filled in, so that it starts up with its prefab
  // and reward tables already set.
  g->SetActive(false);
  auto* race = g->AddComponent<FallCarsMapGenerator>();
  race->finishPrefab = Resources::Load<Prefab>(scenes::race::kFinishPiece);
  // Indexed by place minus one, as is placeGolds: second place gets 50 coins and 1 crystal.
  race->placeRewards = {100, 50, 25, 10};
  race->placeGolds = {3, 1, 0, 0};
  g->SetActive(true);
  auto body = [](const char* name, float x) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition({x, 50, 0});
    auto* rb = o->AddComponent<Rigidbody>();
    // Gravity and forces don't move a kinematic body, so the cars keep their x and the place holds
    // steady through the 4 s run.
    rb->SetIsKinematic(true);
    return rb;
  };
  race->AddPlayerCar(body("Player", c.playerX));
  // Three cars and the player make the four racers behind the "/4" of the place label.
  for (float x : {-100.f, 0.f, 100.f}) race->players.emplace_back(body("Bot", x));
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/Hud/FallcarsPanel"));
  race->StartGame();
  Loop::RunFor(4.f);
  EXPECT_EQ(TextAt("Canvas/Hud/FallcarsPanel/PlacePlate/Place"), std::string(c.place) + "/4");
  const float time = race->timer;
  if (c.win) {
    race->Win();
  } else {
    race->Lose(c.fall);
  }
  Loop::RunFor(2.1f);
  const std::string popup = c.win ? "Canvas/PopupWin" : "Canvas/PopupLose";
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(TextAt(popup + "/Time"), InGameGUI::ConvertTime(time));
  EXPECT_EQ(TextAt(popup + "/Rewards/Coins"), std::to_string(c.coins));
  EXPECT_EQ(Coins(), c.coins);
  EXPECT_EQ(Crystals(), c.crystals);
  EXPECT_EQ(Shown(popup + "/Rewards/Crystals"), c.crystals > 0);
  // A fall is logged as "4st_FallCars" whatever place is paid: FellInThird gets the 25 coins of
  // third place but logs the fourth. A loss without a fall logs the place held, such as
  // "2st_FallCars"; the "st" is the same for every place.
  std::string event = c.win ? "1st_FallCars" : c.fall ? "4st_FallCars" : std::string(c.place) + "st_FallCars";
  EXPECT_EQ(Sent().back(), event);
}

// Won and FellWhileLeading earn the same 100 coins and 3 crystals, but on different popups and
// with different events.
INSTANTIATE_TEST_SUITE_P(Results, RaceResult,
                         ::testing::Values(RaceCase{"Won", true, false, -300, 100, 3, "1"},
                                           RaceCase{"BeatenInSecond", false, false, -50, 50, 1, "2"},
                                           RaceCase{"FellWhileLeading", false, true, -300, 100, 3, "1"},
                                           RaceCase{"FellInThird", false, true, 50, 25, 0, "3"}),
                         [](const ::testing::TestParamInfo<RaceCase>& i) { return std::string(i.param.name); });

// The menu's tiles: each shows its best time; tiles open up to the one after the highest finished.
TEST_F(RoundResults, ChallengeTilesShowTheBestsAndOpenOnePastTheHighestFinished) {
  // Builds the tiles under an inactive canvas and activates it once they are complete. Each call
  // makes a new menu, so a page reflects the records stored at that moment.
  auto page = [] {
    GameObject* canvas = GameObject::Create("Menu");
    canvas->SetActive(false);
    GameObject* p = GameObject::Create("Challenges", canvas->transform());
    scenes::challenges::ChallengeTiles(p);
    canvas->SetActive(true);
    return p->GetComponent<ChallengesManager>();
  };
  ChallengesManager* fresh = page();
  ASSERT_EQ(fresh->challenges.size(), 15u);
  EXPECT_FALSE(fresh->challenges[0]->locked());
  for (size_t i = 1; i < 15; ++i) EXPECT_TRUE(fresh->challenges[i]->locked()) << i;
  // Removes the whole first menu, canvas included, before another is built with a record in the
  // store.
  Destroy(fresh->transform()->parent()->gameObject());

  // 65.27 s is one minute and 5.27 s, hence the "01:05.27" below.
  PlayerPrefs::SetFloat(ChallengeManagerIngame::RecordKey(3), 65.27f);
  ChallengesManager* m = page();
  // With index 3 the highest finished, tiles 0 to 4 are open, even 0 to 2, which have no record of
  // their own.
  for (size_t i = 0; i < 15; ++i) EXPECT_EQ(m->challenges[i]->locked(), i > 4) << i;
  ChallengeMap* fourth = m->challenges[3].get();
  EXPECT_TRUE(fourth->isOk);
  EXPECT_EQ(fourth->record->text(), "01:05.27");
  EXPECT_TRUE(fourth->cup->activeSelf());
  EXPECT_FALSE(fourth->cross->activeSelf());
  EXPECT_TRUE(m->challenges[0]->cross->activeSelf()) << "open but not finished";
  EXPECT_EQ(m->challenges[14]->indexTxt->text(), "15");
  EXPECT_FALSE(m->challenges[10]->record->gameObject()->activeSelf()) << "a locked tile hides its time";
}

}  // namespace
