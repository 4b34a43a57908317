// Checkpoint missions: the stars against the limits, the pay of the stored stars (twice, saved), the
// zones made along the way, the countdown, the progress, resets, exits and the session's request.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/appflow/WaypointArrow.h"
#include "game/modes/MissionCanvas.h"
#include "game/modes/missions_checkpoints/MissionTriggers.h"
#include "game/modes/missions_checkpoints/MissionsProgress.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "tests/game/modes/FreeModeRig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace freemode_test;

// Shared scene for the tests below: a held player car, an empty missions container, a canvas with
// its two texts and a waypoint arrow that starts hidden. The object names matter, because the
// texts are looked up later by "Progress" and "Countdown".
class MissionsTest : public engine::test::EngineTest {
 protected:
  // The order counts: the profile needs its frame before the car and the container are made. The
  // tests then add their missions to a container that already exists.
  void SetUp() override {
    EngineTest::SetUp();
    Services();
    Frames(1);  // the profile loads on its first frame
    car = HeldPlayerCar();
    missions = GameObject::Create("Missions")->AddComponent<MissionsContainer>();
    auto* canvas = GameObject::Create("MissionCanvas")->AddComponent<MissionCanvas>();
    canvas->ProgressText = GameObject::Create("Progress")->AddComponent<engine::Text>();
    canvas->TimerText = GameObject::Create("Countdown")->AddComponent<engine::Text>();
    auto* arrowHolder = GameObject::Create("Arrow")->AddComponent<WaypointArrow>();
    arrowHolder->arrow = GameObject::Create("ArrowShape");
    arrowHolder->arrow->SetActive(false);
  }
  // Adds a mission under the shared container and lets one frame pass. Missions added by
  // successive calls therefore join on different frames, so a test that needs the container to
  // list them all has to run its Start again.
  MissionController* Mission(const MissionSpec& s = {}) {
    MissionController* m = AddMission(missions, s);
    Frames(1);
    return m;
  }
  // Prepared, started and past the countdown.
  void Run(MissionController* m) {
    m->PreStartMission();
    m->StartMission();
    // Three seconds of countdown at 60 frames each, plus five spare frames to land just after GO.
    // The mission clock has hardly moved when this returns.
    Frames(3 * 60 + 5);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
    // mission that is not running.
    ASSERT_TRUE(m->MissionInProgress());
  }
  // Names the first live object under a mission point, or gives an empty string when there is
  // none. Children already destroyed but still listed are passed over. The point must exist, since
  // the lookup result is used unchecked.
  static std::string ZoneAt(MissionController* m, const char* point) {
    engine::Transform* p = m->transform()->Find(point);
    for (engine::Transform* c : engine::detail::ChildrenOf(p)) {
      if (c->gameObject()->IsAlive()) return c->gameObject()->name();
    }
    return "";
  }
  // Works only while the named text exists. The countdown text disappears a second after GO, so it
  // cannot be read through here after that.
  static std::string Text(const char* name) { return GameObject::Find(name)->GetComponent<engine::Text>()->text(); }
  CarPhysicsController* car = nullptr;
  MissionsContainer* missions = nullptr;
};

TEST_F(MissionsTest, StarsFollowTheTwoLimitsInclusively) {
  MissionController* m = Mission();  // 3 stars within 10 s, 2 within 20 s
  // Values on and just past each limit: 10 still earns three stars and 10.01 only two, while 20
  // earns two and 20.01 one. Even 300 seconds keeps one star, so any finish earns something.
  for (auto [time, stars] : {std::pair{9.9f, 3}, {10.f, 3}, {10.01f, 2}, {20.f, 2}, {20.01f, 1}, {300.f, 1}}) {
    m->time = time;
    EXPECT_EQ(m->CalculateStars(), stars) << time;
  }
}

TEST_F(MissionsTest, AFinishPaysTwiceTheRewardOfTheStoredStarsAndSavesTheProfile) {
  struct Case {
    int storedBefore;
    float runTime;
    int storedAfter;
    float paid;
  };
  // Rewards of 100, 200 and 300 for one, two and three stars, paid double. In the last row a
  // stored star rises to two and the full 400 is paid, with nothing taken off for the star held
  // before.
  const Case cases[] = {
      {0, 5.f, 3, 600.f},    // three stars: twice the three-star reward
      {0, 15.f, 2, 400.f},
      {0, 25.f, 1, 200.f},
      {3, 25.f, 3, 600.f},   // a worse run keeps the stars and is paid by them
      {1, 15.f, 2, 400.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.storedBefore) + ", run " + std::to_string(c.runTime));
    // Stars, money and the saved key are set afresh on each pass, so no case builds on the one
    // before, and the key can only be there afterwards if this finish wrote it.
    GameData::SetTrialStarsCount(7, c.storedBefore);
    GameData::SetMoney(1000.f);
    engine::PlayerPrefs::DeleteKey("SavedValues");
    MissionController* m = Mission({.id = 7});
    Run(m);
    // Overwrites the few frames counted since GO, so the stars depend on the case alone. With two
    // points, the next checkpoint is already the finish.
    m->time = c.runTime;
    m->PlayerEnteredCheckPoint();
    EXPECT_FALSE(m->MissionInProgress());
    EXPECT_EQ(GameData::GetTrialStarsCount(7), c.storedAfter);
    EXPECT_FLOAT_EQ(GameData::Money(), 1000.f + c.paid);
    EXPECT_FLOAT_EQ(m->GetMissionReward(), c.paid);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SavedValues")) << "paid and saved at once";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    engine::Destroy(m->gameObject());
    // The finish left time at a tenth of its speed. Without this the next pass would enter its
    // countdown with that scale still in force, while Run counts its frames for normal speed.
    engine::Time::SetTimeScale(1.f);
    Frames(1);
  }
}

TEST_F(MissionsTest, ATwoPointMissionShowsItsFinishAtOnceAndEndsThere) {
  MissionController* m = Mission();
  m->PreStartMission();
  EXPECT_FALSE(car->canControl) << "the car waits on the start point";
  EXPECT_NEAR((car->transform()->position() - Vector3{0, 3, 0}).magnitude(), 0.f, 1e-3f)
      << "on the start point, reset on its wheels";
  m->StartMission();
  // Point0 is the start, so with two points Point1 is already the last one and gets the finish
  // zone instead of a checkpoint. The progress counts the points after the start, hence a total of
  // 1.
  EXPECT_EQ(ZoneAt(m, "Point1"), "FinishTrigger(Clone)");
  EXPECT_EQ(Text("Progress"), "0/  1");
  EXPECT_EQ(Text("Countdown"), "3");
  EXPECT_FALSE(m->MissionInProgress());
  // Each number stands for one second: "3" at once, "2" after 60 frames, "1" after 120 and "GO!"
  // after 180. The five extra frames keep the reading off the exact change.
  Frames(2 * 60 + 5);
  EXPECT_EQ(Text("Countdown"), "1");
  EXPECT_FALSE(m->MissionInProgress()) << "the clock starts at GO";
  Frames(60);
  EXPECT_EQ(Text("Countdown"), "GO!");
  EXPECT_TRUE(m->MissionInProgress());
  EXPECT_TRUE(car->canControl);
  EXPECT_TRUE(WaypointArrow::Instance()->arrow->activeSelf());
  Frames(65);
  EXPECT_FALSE(GameObject::Find("Countdown")) << "the countdown text goes a second after GO";
  m->PlayerEnteredCheckPoint();
  EXPECT_TRUE(m->currCheckpoint == 1 && !m->MissionInProgress());
  EXPECT_FALSE(WaypointArrow::Instance()->arrow->activeSelf());
  EXPECT_FALSE(car->canControl);
}

TEST_F(MissionsTest, CheckpointsComeOneAtATimeAndCountUp) {
  // Four points give a total of three, as the start is not counted. Each call to
  // PlayerEnteredCheckPoint stands for the car reaching the current zone, so nothing has to be
  // driven.
  MissionController* m = Mission({.points = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {0, 0, 150}}});
  Run(m);
  EXPECT_EQ(Text("Progress"), "0/  3");
  EXPECT_EQ(ZoneAt(m, "Point1"), "CheckPointTrigger(Clone)");
  m->PlayerEnteredCheckPoint();
  EXPECT_EQ(Text("Progress"), "1/  3");
  EXPECT_EQ(ZoneAt(m, "Point2"), "CheckPointTrigger(Clone)");
  EXPECT_EQ(m->arrowTarget.get(), m->transform()->Find("Point2"));
  m->PlayerEnteredCheckPoint();
  EXPECT_EQ(ZoneAt(m, "Point3"), "FinishTrigger(Clone)");
  m->PlayerEnteredCheckPoint();
  EXPECT_EQ(Text("Progress"), "2/  3") << "the finish opens the result instead of counting on";
  // The run ended within moments of GO, well inside the ten-second limit, so the finish stores
  // three stars.
  EXPECT_EQ(GameData::GetTrialStarsCount(1), 3);
}

TEST_F(MissionsTest, TheZonesOfAMissionAreNotAmongItsPoints) {
  MissionController* m = Mission({.points = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}});
  m->EnableMission();
  EXPECT_EQ(ZoneAt(m, "Point0"), "MissionStartTrigger(Clone)");
  // The points are gathered again while a start zone hangs under Point0. Taking in every
  // descendant would give 4 here instead of 3.
  m->GetComponent<CheckPointsContainer>()->GetCheckPoints();
  EXPECT_EQ(m->PointsCount(), 3);
}

TEST_F(MissionsTest, AResetBeforeTheFirstCheckpointPutsTheCarBackOnTheStart) {
  MissionController* m = Mission({.points = {{5, 0, 0}, {5, 0, 50}, {5, 0, 100}}});
  Run(m);
  // Moves the car well away from both points, so the position checked next can only come from the
  // reset.
  car->transform()->SetPosition({40, 1, 30});
  Frames(4 * 60);  // past the manual reset's cooldown
  m->ResetCarToLastCheckPoint();
  // The car is put 3 above the point's height: the start at {5, 0, 0} gives {5, 3, 0}. Once the
  // first checkpoint is passed, the same reset goes to Point1 and gives {5, 3, 50}.
  EXPECT_NEAR((car->transform()->position() - Vector3{5, 3, 0}).magnitude(), 0.f, 1e-3f);
  m->PlayerEnteredCheckPoint();
  Frames(4 * 60);
  m->ResetCarToLastCheckPoint();
  EXPECT_NEAR((car->transform()->position() - Vector3{5, 3, 50}).magnitude(), 0.f, 1e-3f);
}

TEST_F(MissionsTest, LeavingTheStartZoneForgetsTheCarOnlyBeforeTheStart) {
  MissionController* m = Mission();
  m->EnableMission();
  auto* zone = m->GetComponentInChildren<MissionStartTrigger>();
  ASSERT_NE(zone, nullptr);
  auto* body = car->GetComponent<engine::Collider>();
  // The trigger callbacks are called directly with the car's collider, so neither the entry nor
  // the exit depends on physics steps. Entering also makes this mission the container's current
  // one.
  zone->OnTriggerEnter(body);
  EXPECT_EQ(m->car.get(), car);
  EXPECT_EQ(missions->CurrentMissionController.get(), m);
  zone->OnTriggerExit(body);
  EXPECT_EQ(m->car.get(), nullptr);
  zone->OnTriggerEnter(body);
  Run(m);
  // The zone is gone with the start; a late exit report must not drop the car either.
  MissionStartTrigger late;
  // A trigger made on the stack, attached to no object, so its mission has to be set by hand. The
  // earlier pointer cannot be used any more, as starting the mission removed that zone.
  late._missionController = m;
  late.OnTriggerExit(body);
  EXPECT_EQ(m->car.get(), car);
}

TEST_F(MissionsTest, LeavingDuringTheCountdownNeverStartsTheDrive) {
  MissionController* m = Mission();
  m->PreStartMission();
  m->StartMission();
  Frames(60);
  m->ExitMission();
  // The exit came one second into the countdown. Four more seconds go well past the moment of GO,
  // so a countdown still running would have started the drive by now.
  Frames(4 * 60);
  EXPECT_FALSE(m->MissionInProgress());
  EXPECT_EQ(ZoneAt(m, "Point0"), "MissionStartTrigger(Clone)") << "available again";
  EXPECT_EQ(ZoneAt(m, "Point1"), "") << "its finish zone went with the exit";
  EXPECT_FALSE(SessionData::Instance->StartMission);
}

TEST_F(MissionsTest, TheSessionsRequestStartsItsMissionWhenTheMapLoads) {
  for (int requested : {4, 9}) {
    SCOPED_TRACE("request " + std::to_string(requested));
    // The request has to be in place before the container's first frame. Id 4 matches one of the
    // two missions; id 9 matches neither, so no mission becomes current and both stay on.
    SessionData::Instance->StartMission = true;
    SessionData::Instance->Mission2Start = requested;
    auto* container = GameObject::Create("Missions")->AddComponent<MissionsContainer>();
    AddMission(container, {.id = 3});
    MissionController* four = AddMission(container, {.id = 4});
    Frames(1);
    const bool matches = requested == 4;
    EXPECT_EQ(container->CurrentMissionController.get(), matches ? four : nullptr);
    EXPECT_EQ(container->GetTotalMissionsCount(), 2);
    // Depends on Find not returning objects that are switched off. The total above still counts
    // both missions, including the one switched off.
    EXPECT_EQ(GameObject::Find("Missions/Mission3") != nullptr, !matches) << "the others switch off";
    engine::Destroy(container->gameObject());
    Frames(1);
  }
}

TEST_F(MissionsTest, FinishingReopensOnlyTheMissionsWithoutStars) {
  // Mission 2 gets its star before it is created, so it counts as done without ever being driven.
  // Mission 3 stays without one, which makes it the only other mission to reopen.
  GameData::SetTrialStarsCount(2, 1);
  MissionController* one = Mission({.id = 1});
  MissionController* two = Mission({.id = 2});
  MissionController* three = Mission({.id = 3});
  missions->Start();  // the list again, now with all three
  Run(one);
  ASSERT_FALSE(two->gameObject()->activeSelf());
  one->PlayerEnteredCheckPoint();
  one->FinishMission();
  EXPECT_TRUE(one->MissionFinished());
  EXPECT_TRUE(car->canControl);
  EXPECT_FALSE(two->gameObject()->activeSelf()) << "it has its star";
  EXPECT_TRUE(three->gameObject()->activeSelf());
  EXPECT_EQ(ZoneAt(three, "Point0"), "MissionStartTrigger(Clone)");
  // One, although missions 1 and 2 both hold stars by now: the star given to mission 2 at the top
  // adds nothing to this count.
  EXPECT_EQ(missions->GetFinishedMissionsCount(), 1);
  GameObject* label = GameObject::Create("MissionsProgress");
  // The child text is in place before the progress component is added, since the test never sets
  // progressText itself.
  GameObject::Create("Text", label->transform())->AddComponent<engine::Text>();
  auto* progress = label->AddComponent<MissionsProgress>();
  EXPECT_FALSE(label->activeSelf()) << "hidden until a control shows it";
  progress->RefreshMissionsProgress();
  EXPECT_EQ(progress->progressText->text(), "MISSIONS 1/3");
}

}  // namespace
