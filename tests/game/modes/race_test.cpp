// The fall-cars race on its real road pieces: the road, the computer cars' path, the live place, the
// deciding finish line, the fall-off zone and the obstacles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/vehicle/CarAIController.h"
#include "engine/vehicle/secondpackage/AIPath.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "game/modes/race/RoadPieces.h"
#include "game/modes/race/RotatingObstacles.h"
#include "game/services/Analytics.h"
#include "scenes/race/RoadPieces.h"
#include "game/modes/PlayerScript.h"
#include "game/vehicle/softbody/GameController.h"
#include "tests/game/vehicle/softbody_TestCar.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

std::shared_ptr<const Prefab> Piece(const std::string& name) { return Resources::Load<Prefab>(name); }

class FallCarsRace : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::race::RegisterRoadPieces();
    AnalyticsSdk::ResetForTests();
    GameObject::Create("Analytics")->AddComponent<Analytics>();
  }
  // The generator as a level holds it: pieces, AI path and waypoint container set before it wakes.
  FallCarsMapGenerator* Generator() {
    GameObject* g = GameObject::Create("FallCarsMapGenerator");
    g->SetActive(false);
    auto* gen = g->AddComponent<FallCarsMapGenerator>();
    for (const auto& name : scenes::race::MiddlePieces()) gen->prefabs.push_back(Piece(name));
    gen->startPrefab = Piece(scenes::race::kStartPiece);
    gen->finishPrefab = Piece(scenes::race::kFinishPiece);
    gen->aiPath = GameObject::Create("AIPath")->AddComponent<secondpackage::AIPath>();
    gen->RCCwps = GameObject::Create("Waypoints")->AddComponent<CarWaypointsContainer>();
    gen->placeRewards = {30, 20, 10, 5};
    gen->placeGolds = {3, 2, 1, 0};
    g->SetActive(true);
    return gen;
  }
  static std::vector<std::string> Sent() { return AnalyticsSdk::LoggedNames(); }
};

TEST_F(FallCarsRace, RoadIsStartThreeRandomMiddlePiecesAndFinish200ApartAlongX) {
  std::set<std::string> seen;
  for (int run = 0; run < 6; ++run) {
    FallCarsMapGenerator* gen = Generator();
    ASSERT_TRUE(gen->start && gen->finish);
    ASSERT_EQ(gen->roads.size(), 3u);
    EXPECT_EQ(gen->start->transform()->position(), Vector3(200, 0, 0));
    for (int i = 0; i < 3; ++i) {
      Transform* t = gen->roads[static_cast<size_t>(i)]->transform();
      EXPECT_EQ(t->position(), Vector3(-200.f * static_cast<float>(i), 0, 0));
      EXPECT_EQ(t->rotation(), Quaternion::identity);
      seen.insert(t->gameObject()->name());
    }
    EXPECT_EQ(gen->finish->transform()->position(), Vector3(-600, 0, 0));
    Destroy(gen->gameObject());
    Loop::StepFrame(0.f);
  }
  // Six roads of three pieces draw each of the three templates.
  EXPECT_EQ(seen, (std::set<std::string>{"Hammers(Clone)", "Mills(Clone)", "Sweepers(Clone)"}));
}

TEST_F(FallCarsRace, PathRunsOverTheMiddlePiecesAndTheFinishInOrderForBothDrivers) {
  FallCarsMapGenerator* gen = Generator();
  std::vector<Vector3> expected;
  for (auto& r : gen->roads) {
    for (Transform* m : r->pathContainer->children()) expected.push_back(m->position());
  }
  for (Transform* m : gen->finish->pathContainer->children()) expected.push_back(m->position());
  Frames(1);
  const auto& path = *gen->aiPath;
  ASSERT_EQ(path.Count(), static_cast<int>(expected.size()));
  ASSERT_EQ(gen->RCCwps->waypoints.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(path.PositionAt(static_cast<int>(i)), expected[i]) << i;
    EXPECT_EQ(gen->RCCwps->waypoints[i]->position(), expected[i]) << "moved under the container in place";
    EXPECT_EQ(gen->RCCwps->waypoints[i]->parent(), gen->RCCwps->transform());
    EXPECT_EQ(path.At(static_cast<int>(i)).speedLimit, 150.f);
    EXPECT_EQ(path.At(static_cast<int>(i)).leftOvertakeZone, 1.f);
    EXPECT_EQ(path.At(static_cast<int>(i)).rightOvertakeZone, 1.f);
  }
  // Down the road: every point further along -x than the last.
  for (size_t i = 1; i < expected.size(); ++i) EXPECT_LT(expected[i].x, expected[i - 1].x);
  EXPECT_LT(expected.front().x, 100.f) << "the start piece's markers are not used";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gen->roads[static_cast<size_t>(i)]->road->finish->index, i);
}

// A level whose data is short says so and races on what it has: no middle pieces, too short reward
// tables, fewer computer cars than the grid holds.
TEST_F(FallCarsRace, ShortSceneDataIsLoggedAndNeverIndexedPast) {
  GameObject* g = GameObject::Create("FallCarsMapGenerator");
  g->SetActive(false);
  auto* gen = g->AddComponent<FallCarsMapGenerator>();
  gen->finishPrefab = Piece(scenes::race::kFinishPiece);
  gen->aiPath = GameObject::Create("AIPath")->AddComponent<secondpackage::AIPath>();
  gen->placeRewards = {30};
  g->SetActive(true);
  EXPECT_TRUE(log.Contains("[FallCarsMapGenerator] no road pieces"));
  EXPECT_TRUE(log.Contains("[FallCarsMapGenerator] no start piece"));
  EXPECT_TRUE(gen->roads.empty());
  Frames(1);
  EXPECT_EQ(gen->aiPath->Count(), static_cast<int>(gen->finish->pathContainer->children().size()));
  auto* player = engine::test::Box("Player", {0, 50, 0}, {1, 1, 1})->GetComponent<Rigidbody>();
  player->SetIsKinematic(true);
  gen->AddPlayerCar(player);
  gen->StartGame();
  Frames(2);
  EXPECT_EQ(gen->place, 1);
  gen->Lose(false);
  EXPECT_TRUE(log.Contains("[FallCarsMapGenerator] placeGolds has no entry for place 1"));
}

// The live place against the finish line: only strictly nearer cars count.
struct PlaceCase {
  const char* name;
  float playerX;
  std::vector<float> botsX;
  int place;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class FallCarsPlace : public FallCarsRace, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FallCarsPlace, CountsTheCarsStrictlyNearerTheFinish) {
  const PlaceCase& c = GetParam();
  FallCarsMapGenerator* gen = Generator();
  auto body = [](const char* name, float x) {
    auto* rb = engine::test::Box(name, {x, 50, 0}, {1, 1, 1}, 1.f)->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    return rb;
  };
  gen->players.emplace_back(body("Player", c.playerX));
  for (float x : c.botsX) gen->players.emplace_back(body("Bot", x));
  gen->StartGame();
  Frames(2);
  EXPECT_EQ(gen->place, c.place);
  EXPECT_EQ(gen->distance.size(), gen->players.size());
}

INSTANTIATE_TEST_SUITE_P(
    Places, FallCarsPlace,
    ::testing::Values(PlaceCase{"Leading", -300.f, {-100.f, 0.f, 100.f}, 1}, PlaceCase{"Last", 200.f, {-100.f, 0.f, 100.f}, 4},
                      PlaceCase{"Second", -50.f, {-100.f, 0.f, 100.f}, 2},
                      PlaceCase{"LevelWithABotKeepsThePlace", -100.f, {-100.f, 0.f, 100.f}, 1}),
    [](const ::testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

// Cars crossing the finish lines of the middle pieces: only the third piece's line decides, once armed,
// and only once.
struct LineCase {
  const char* name;
  int piece;            // whose line the cars cross
  float after;          // seconds of game time before the first car crosses
  bool botFirst;        // a computer car crosses first, else the player
  bool lost;            // the race ends as a loss
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class FallCarsLine : public FallCarsRace, public ::testing::WithParamInterface<LineCase> {};

TEST_P(FallCarsLine, OnlyTheArmedThirdLineEndsTheRaceForAComputerCarFirst) {
  const LineCase& c = GetParam();
  engine::test::Ground(2000.f, {0, -60, 0});
  FallCarsMapGenerator* gen = Generator();
  auto* player = engine::test::BuildCar("Player", {400, 5, 30});
  auto* bot = engine::test::BuildCar("Bot", {400, 5, -30});
  gen->player = player->GetComponent<Rigidbody>();
  gen->players = {gen->player, bot->GetComponent<Rigidbody>()};
  Frames(1);
  gen->StartGame();
  Loop::RunFor(c.after);
  Transform* line = gen->roads[static_cast<size_t>(c.piece)]->road->finish->transform();
  auto cross = [&](CarController* car) {
    car->GetComponent<Rigidbody>()->SetPosition(line->position() + Vector3{0, -1.5f, 0});
    Frames(3);
  };
  cross(c.botFirst ? bot : player);
  EXPECT_EQ(!gen->isGame, c.lost);
  if (c.lost) {
    EXPECT_EQ(Sent().back(), std::to_string(gen->place) + "st_FallCars");
  }
  // The second car to cross, or a car crossing again, decides nothing.
  cross(c.botFirst ? player : bot);
  EXPECT_EQ(!gen->isGame, c.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FallCarsLine,
    ::testing::Values(LineCase{"ComputerCarFirstLoses", 2, 6.f, true, true},
                      LineCase{"PlayerFirstRacesOn", 2, 6.f, false, false},
                      LineCase{"NotArmedInTheFirstSeconds", 2, 4.f, true, false},
                      LineCase{"FirstPieceNeverDecides", 0, 6.f, true, false},
                      LineCase{"SecondPieceNeverDecides", 1, 6.f, true, false}),
    [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

TEST_F(FallCarsRace, OnlyThePlayerFallingOffLosesAndItSendsFourthPlace) {
  FallCarsMapGenerator* gen = Generator();
  auto* player = engine::test::BuildCar("Player", {-200, 3, 0}, -90.f);
  auto* bot = engine::test::BuildCar("Bot", {-150, 3, 0}, -90.f);
  gen->player = player->GetComponent<Rigidbody>();
  gen->players = {gen->player, bot->GetComponent<Rigidbody>()};
  Frames(1);
  gen->StartGame();
  Loop::RunFor(0.5f);
  // The bot goes over the edge first: nothing changes.
  bot->GetComponent<Rigidbody>()->SetPosition({-150, 3, 12});
  Loop::RunFor(3.f);
  EXPECT_LT(bot->transform()->position().y, -8.f) << "fell into the zone";
  EXPECT_TRUE(gen->isGame);
  player->GetComponent<Rigidbody>()->SetPosition({-200, 3, 12});
  ASSERT_TRUE(Loop::RunUntil([&] { return !gen->isGame; }, 5.f));
  EXPECT_EQ(gen->place, 1) << "the bot is behind it, off the road";
  EXPECT_EQ(Sent().back(), "4st_FallCars");
}

// A car of the second package joins the real race through its game controller, as the arena spawner's
// cars do: first of the racers, the race's player, marked as the player's car.
TEST_F(FallCarsRace, ASecondPackageCarJoinsTheRaceAsItsPlayer) {
  FallCarsMapGenerator* gen = Generator();
  engine::test::Ground(400.f, {200, -0.5f, 0});
  auto* car = softbody_test::BuildTestCar("Hatch", {240, 0.6f, 0}, true).car;
  GameObject::Create("GameController")->AddComponent<GameController>();
  Frames(1);
  ASSERT_EQ(gen->players.size(), 1u);
  EXPECT_EQ(gen->players[0].get(), car->RB.get());
  EXPECT_EQ(gen->player.get(), car->RB.get());
  EXPECT_NE(car->GetComponent<PlayerScript>(), nullptr);
}

// Obstacles turn about their own axis at their rate, whatever pose they start in.
TEST_F(FallCarsRace, ObstaclesTurnAboutTheirOwnAxesAtTheirRates) {
  auto body = [](const char* name, Quaternion start) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetRotation(start);
    g->SetActive(false);
    g->AddComponent<Rigidbody>();
    return g;
  };
  Quaternion tilt = Quaternion::Euler(0, 30, 0);
  GameObject* hammer = body("Hammer", tilt);
  hammer->AddComponent<HammerRotationSpeed>();
  GameObject* mill = body("Mill", tilt);
  mill->AddComponent<MillRotationSpeed>();
  GameObject* bar = GameObject::Create("Bar");
  bar->transform()->SetRotation(tilt);
  bar->AddComponent<MillRotationHoriz>();
  hammer->SetActive(true);
  mill->SetActive(true);
  EXPECT_EQ(hammer->GetComponent<HammerRotationSpeed>()->m_EulerAngleVelocity, Vector3(300, 0, 0));
  EXPECT_EQ(mill->GetComponent<MillRotationSpeed>()->m_EulerAngleVelocity, Vector3(0, 200, 0));
  EXPECT_TRUE(hammer->GetComponent<Rigidbody>()->isKinematic());
  Loop::RunFor(0.2f);
  auto turned = [&](GameObject* g, Vector3 axis) {
    float angle = 0;
    Vector3 a;
    (Quaternion::Inverse(tilt) * g->transform()->rotation()).ToAngleAxis(angle, a);
    EXPECT_GT(std::fabs(Vector3::Dot(a.normalized(), axis)), 0.99f) << g->name() << " turns about its own axis";
    return angle;
  };
  EXPECT_NEAR(turned(hammer, Vector3::right), 60.f, 2.f);
  EXPECT_NEAR(turned(mill, Vector3::up), 40.f, 2.f);
  EXPECT_NEAR(turned(bar, Vector3::up), 6.f, 0.6f);
}

// A hammer on its piece swings a car standing in its sweep off the road.
TEST_F(FallCarsRace, AHammerKnocksACarOffTheRoad) {
  GameObject* piece = Instantiate(Piece(scenes::race::MiddlePieces()[0]), Vector3::zero, Quaternion::identity);
  Transform* hammer = nullptr;
  for (Transform* t : piece->transform()->children()) {
    if (t->gameObject()->name() == "Hammer") hammer = t;
  }
  ASSERT_NE(hammer, nullptr);
  auto* car = engine::test::BuildCar("Car", {hammer->position().x, 1, 0}, -90.f);
  Loop::RunFor(3.f);
  EXPECT_GT(std::fabs(car->transform()->position().z), scenes::race::kRoadWidth / 2.f) << "still on the road";
}

}  // namespace
