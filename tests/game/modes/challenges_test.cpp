// The challenge run in its level: which course is played, the finish and the loss zone, the best time,
// and the course props (the one-shot jump and the older trial timer).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Text.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/challenges/ChallengeLoader.h"
#include "game/modes/challenges/ChallengeManager.h"
#include "game/modes/challenges/ChallengeTriggers.h"
#include "game/modes/challenges/JumpManager.h"
#include "game/services/Analytics.h"
#include "scenes/challenges/Courses.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

// Runs each test with a fresh analytics log, so the events a run sends can be compared as a whole
// list.
class ChallengeRun : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The logged names are static and would otherwise carry over from an earlier test.
    AnalyticsSdk::ResetForTests();
    GameObject::Create("Analytics")->AddComponent<Analytics>();
  }
  // The manager picks its challenge and reads the record as it is created, so a test has to store
  // CurrentChallenge and any record before this call.
  static ChallengeManagerIngame* Manager() {
    return GameObject::Create("ChallengeManagerIngame")->AddComponent<ChallengeManagerIngame>();
  }
  static std::vector<std::string> Sent() { return AnalyticsSdk::LoggedNames(); }
};

// Which course a level plays: the stored challenge, unless it names none (then the first) or the level
// is another challenge's own.
struct CourseCase {
  const char* name;
  const char* scene;
  bool stored;
  // Ignored when `stored` is false. Like `played`, it counts from 0.
  int storedIndex;
  int played;
};
// GoogleTest finds this by its name and prints the case's name in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const CourseCase& c, std::ostream* os) { *os << c.name; }

class ChallengeCourse : public ChallengeRun, public ::testing::WithParamInterface<CourseCase> {};

// The loader and the manager each work out the course for themselves, so every case checks both
// against the same expected index.
TEST_P(ChallengeCourse, LoaderAndManagerAgreeOnTheCoursePlayed) {
  const CourseCase& c = GetParam();
  scenes::challenges::RegisterCourses();
  // An empty scene is enough, because its name is what matters: a level such as Track_5_2 decides
  // the course by name.
  SceneManager::Register(c.scene, [](Scene&) {});
  ASSERT_TRUE(SceneManager::LoadScene(c.scene));
  Frames(1);
  if (c.stored) PlayerPrefs::SetInt("CurrentChallenge", c.storedIndex);
  // Stored under the expected course's key alone, so the manager reads 42 just when it picked that
  // course.
  PlayerPrefs::SetFloat(ChallengeManagerIngame::RecordKey(c.played), 42.f);
  GameObject* g = GameObject::Create("ChallengeLoader");
  g->SetActive(false);
  g->AddComponent<ChallengeLoader>()->challengesPrefabs = scenes::challenges::CourseTemplates();
  g->SetActive(true);
  ChallengeManagerIngame* m = Manager();
  EXPECT_EQ(m->currentChallenge, c.played);
  EXPECT_EQ(m->record, 42.f);
  // Indexes count from 0 and course names from 1: index 4 gives "Course_5(Clone)". The suffix
  // marks an instance made from a template.
  EXPECT_NE(GameObject::Find("Course_" + std::to_string(c.played + 1) + "(Clone)"), nullptr);
  int courses = 0;
  for (int i = 0; i < ChallengeManagerIngame::kChallenges; ++i) {
    courses += GameObject::Find("Course_" + std::to_string(i + 1) + "(Clone)") != nullptr;
  }
  // Finding the right course is not enough, as the loader could have created others beside it.
  EXPECT_EQ(courses, 1);
  // A level with its own challenge also has to overwrite the stored choice. OwnLevelWins starts
  // with 0 stored and ends with 4.
  if (std::string(c.scene) != "Level") {
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentChallenge", 0), c.played) << "the level names the challenge played";
  }
}

// Indexes 0 to 14 are valid, so 15 and -3 both fall back to 0. The last argument builds test names
// from the cases, which therefore have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Courses, ChallengeCourse,
                         ::testing::Values(CourseCase{"NothingStored", "Level", false, 0, 0},
                                           CourseCase{"Stored", "Level", true, 6, 6},
                                           CourseCase{"PastTheLast", "Level", true, 15, 0},
                                           CourseCase{"Negative", "Level", true, -3, 0},
                                           CourseCase{"OwnLevelWins", "Track_5_2", true, 0, 4},
                                           CourseCase{"LastOwnLevel", "Track_15_2", false, 0, 14}),
                         [](const ::testing::TestParamInfo<CourseCase>& i) { return std::string(i.param.name); });

TEST_F(ChallengeRun, LoaderWithTooFewCoursesCreatesNoneAndSaysSo) {
  PlayerPrefs::SetInt("CurrentChallenge", 3);
  GameObject* g = GameObject::Create("ChallengeLoader");
  g->SetActive(false);
  // Two empty entries suffice: index 3 lies past both, and no template is ever needed. The message
  // counts from 1 and so names challenge 4.
  g->AddComponent<ChallengeLoader>()->challengesPrefabs.resize(2);
  g->SetActive(true);
  EXPECT_TRUE(log.Contains("[ChallengeLoader] no course for challenge 4 among 2"));
}

TEST_F(ChallengeRun, AFasterFinishReplacesTheRecordASlowerOneKeepsIt) {
  PlayerPrefs::SetInt("CurrentChallenge", 2);
  // The record starts at 30 s. The run of 35 s leaves it alone and the run of 25 s replaces it.
  PlayerPrefs::SetFloat(ChallengeManagerIngame::RecordKey(2), 30.f);
  for (float run : {35.f, 25.f}) {
    ChallengeManagerIngame* m = Manager();
    m->StartGame();
    Loop::RunFor(run);
    m->Win();
    EXPECT_FALSE(m->isGame);
    m->Win();  // once
    Destroy(m->gameObject());
    // Finishes the destruction without adding game time, so the next round starts with a single
    // manager.
    Loop::StepFrame(0.f);
  }
  // The run ends on a frame boundary, so the stored time can be slightly off 25.
  EXPECT_NEAR(PlayerPrefs::GetFloat(ChallengeManagerIngame::RecordKey(2)), 25.f, 0.05f);
  // One event for each of the two runs: the slower finish is reported too, and the repeated Win
  // adds nothing.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Finish_challenge_3", "Finish_challenge_3"}));
}

// The finish and the loss zone fire once, for cars only, and not for the car's detector sphere.
TEST_F(ChallengeRun, FinishAndLossZoneFireOnceForACar) {
  ChallengeManagerIngame* m = Manager();
  m->StartGame();
  auto zone = [](const char* name, float x) {
    GameObject* g = engine::test::Box(name, {x, 1, 0}, {4, 4, 4}, 1.f, false);
    g->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return g;
  };
  auto* lose = zone("Loss", 20)->AddComponent<ChallengeDeathTrigger>();
  auto* win = zone("Finish", -20)->AddComponent<WinTrigger>();
  GameObject* crate = engine::test::Box("Crate", {20, 1, 0}, {1, 1, 1});
  // Without gravity the crate and the car stay at the height of the zones for as long as the test
  // needs them.
  crate->GetComponent<Rigidbody>()->SetUseGravity(false);
  Frames(3);
  EXPECT_FALSE(lose->isLose) << "a crate is not a car";
  auto* car = engine::test::BuildCar("Car", {-20, 1, 0});
  car->GetComponent<Rigidbody>()->SetUseGravity(false);
  Frames(3);
  EXPECT_TRUE(win->isWin);
  EXPECT_FALSE(m->isGame);
  EXPECT_TRUE(log.Contains("tr"));
  // Moves the same car 40 units across, from the finish into the loss zone, with the run already
  // won.
  car->GetComponent<Rigidbody>()->SetPosition({20, 1, 0});
  Frames(3);
  EXPECT_TRUE(lose->isLose) << "fires for a car even after the run ended";
  EXPECT_EQ(Sent(), std::vector<std::string>{"Finish_challenge_1"}) << "the ended run loses nothing";
}

TEST_F(ChallengeRun, ALossPaysNothingAndSendsItsEvent) {
  PlayerPrefs::SetInt("CurrentChallenge", 14);
  ChallengeManagerIngame* m = Manager();
  m->Lose();  // before GO: ignored
  EXPECT_TRUE(Sent().empty());
  m->StartGame();
  m->Lose();
  EXPECT_EQ(Sent(), std::vector<std::string>{"Lose_challenge_15"});
  // A missing key, not a zero, is the sign that no record was written, since zero would read as a
  // time.
  EXPECT_FALSE(PlayerPrefs::HasKey(ChallengeManagerIngame::RecordKey(14)));
}

TEST_F(ChallengeRun, JumpThrowsItsBodyOnceOnTheFirstTouch) {
  engine::test::Ground(200.f);
  GameObject* boulder = engine::test::Box("Boulder", {0, 3, 10}, {1, 1, 1}, 1.f);
  auto* rb = boulder->GetComponent<Rigidbody>();
  // Kinematic, so the boulder hangs at height 3 and stays there until the jump releases it.
  rb->SetIsKinematic(true);
  auto* jump = GameObject::Create("Jump")->AddComponent<JumpManager>();
  jump->body = rb;
  // Reaches 3 units from the middle, well short of the boulder at z = 10, so the boulder cannot
  // touch it.
  GameObject* plate = engine::test::Box("Plate", {0, 0.05f, 0}, {6, 0.1f, 6}, 1.f, false);
  plate->AddComponent<JumpTrigger>()->manager = jump;
  Frames(10);
  EXPECT_TRUE(rb->isKinematic()) << "waits for the touch";
  // Starts just above the plate and falls onto it, which gives the first touch.
  engine::test::Box("Car", {0, 1, 0}, {1, 1, 1}, 1.f);
  Loop::RunFor(0.6f);
  EXPECT_TRUE(jump->isJumping);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_GT(rb->transform()->position().z, 11.f) << "thrown forward";
  EXPECT_TRUE(log.Contains("JumpCollision!"));
  // The box rests on the plate and can touch it again, so the exact message is counted instead of
  // just looked for.
  int starts = 0;
  for (const auto& e : log.entries()) starts += e.message == "JumpStart";
  EXPECT_EQ(starts, 1) << "later touches throw nothing";
}

TEST_F(ChallengeRun, TrialTimerRunsBetweenItsLinesAndShowsTheTime) {
  auto line = [](const char* name, float x, bool isStart) {
    GameObject* g = engine::test::Box(name, {x, 1, 0}, {2, 4, 4}, 1.f, false);
    g->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* t = g->AddComponent<ChallengeTrigger>();
    t->isStart = isStart;
    return t;
  };
  ChallengeTrigger* start = line("Start", 0, true);
  ChallengeTrigger* end = line("End", 50, false);
  GameObject* g = GameObject::Create("Timer");
  // Off until both lines and the clock are connected, because switching it on sets which of them
  // are shown.
  g->SetActive(false);
  auto* m = g->AddComponent<ChallengeManager>();
  m->start = start;
  m->end = end;
  m->challengeGUI = GameObject::Create("Clock");
  m->challengeTimer = m->challengeGUI->AddComponent<Text>();
  start->manager = m;
  end->manager = m;
  g->SetActive(true);
  EXPECT_TRUE(start->gameObject()->activeSelf());
  EXPECT_FALSE(end->gameObject()->activeSelf());
  EXPECT_FALSE(m->challengeGUI->activeSelf());
  GameObject* car = engine::test::Box("Car", {0, 1, 0}, {1, 1, 1});
  car->GetComponent<Rigidbody>()->SetUseGravity(false);
  Frames(2);
  EXPECT_TRUE(m->isChallenge);
  EXPECT_TRUE(m->challengeGUI->activeSelf());
  Loop::RunFor(2.f);
  // The text has one decimal, so the few frames around the start do not show in it.
  EXPECT_EQ(m->challengeTimer->text(), "2.0");
  car->GetComponent<Rigidbody>()->SetPosition({50, 1, 0});
  Frames(2);
  EXPECT_FALSE(m->isChallenge);
  EXPECT_TRUE(start->gameObject()->activeSelf());
  EXPECT_FALSE(end->gameObject()->activeSelf());
  EXPECT_FALSE(m->challengeGUI->activeSelf());
}

}  // namespace
