/*
 * Follows a crash through the damage chain: an impact event leads to dents in the mesh, damage to
 * the hung parts and a loss of hit points, and from there to the wreck, the explosion and the
 * score. Some tests drive a car into a wall and let physics raise the event; others fill the
 * impact fields by hand and call ProcessImpact, or call DamageCar directly, to check exact
 * numbers. Cars come from one prefab builder, without gravity, and Steps moves them one physics
 * step per frame. Repair has to undo what the crash did.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/PlayerScript.h"
#include "game/multiplayer/MultiplayerKillStatusManager.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "engine/net/NetworkedView.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/disassemblecars/CarExplosion.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"
#include "game/vehicle/dummy/Character.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/MeshDent.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"
#include "scenes/cars/DamageCar.h"
#include "tests/game/vehicle/ImpactCar.h"
#include "tests/support/EngineTest.h"

using crashtest::ImpactCar;
using engine::GameObject;
using engine::Vector3;
using engine::net::NetworkedView;
using engine::net::RpcArgs;

namespace {

class CarDamageTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
  }
  // The game mode is static, so a test that went online must not leave the next one in
  // multiplayer.
  void TearDown() override {
    MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::SinglePlayer);
    EngineTest::TearDown();
  }
  // Registers a prefab with the chosen controller and creates a car from it. ImpactCar is the
  // default because tests write its speed and impact fields themselves; the real controller is
  // passed where the whole chain matters. The engine stays off and gravity is removed, so the car
  // keeps its place until a test or a hit moves it.
  template <class Controller = ImpactCar>
  static GameObject* Car(const std::string& name, Vector3 at, scenes::cars::CarOptions o = {}) {
    engine::Resources::RegisterPrefab(name, [o](GameObject& root) {
      scenes::cars::BuildCar(root, o, [](GameObject& car) -> engine::CarController* {
        auto* c = car.AddComponent<Controller>();
        c->runEngineAtAwake = false;
        return c;
      });
    });
    GameObject* car = engine::Instantiate(engine::Resources::Load<engine::Prefab>(name), at, engine::Quaternion::identity);
    car->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    return car;
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Loop::StepFrame(engine::Time::fixedDeltaTime());
  }
  // A thick static wall across the z axis at `z`.
  static void Wall(float z) {
    // The box is 2 m deep and centred 1 m behind z, so its near face lies exactly at z: Wall(5)
    // fills 5 to 7.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, z + 1.f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 6, 2});
  }
};

TEST_F(CarDamageTest, DentMovesOnlyNearVerticesAndNeverPastTheLimit) {
  std::vector<Vector3> original{{0, 0, 0}, {0.5f, 0, 0}, {3, 0, 0}};
  std::vector<Vector3> v = original;
  DentSettings s;
  // Fifty dents at one point would add up far beyond the limit if each were limited alone; the
  // limit has to hold for the total distance from the original place.
  for (int i = 0; i < 50; ++i) DentVertices(v, original, {0, 0, 0}, {0, 0, -2.f}, s);
  for (size_t i = 0; i < 2; ++i) EXPECT_LE((v[i] - original[i]).magnitude(), s.maxDisplacement + 1e-4f);
  EXPECT_EQ(v[2], original[2]) << "outside the radius";
  // RepairVertices returns true once the vertices are back, and it must end on the original values
  // exactly, since they are compared without tolerance below.
  while (!RepairVertices(v, original, 0.05f)) {
  }
  for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], original[i]);
}

TEST_F(CarDamageTest, WallAt80KmhDentsTheFrontTakesTheFormulaDamageAndShedsFrontParts) {
  GameObject* car = Car("WallCar", {0, 2, 0});
  Wall(5.f);
  Steps(10);  // parts hang on their hinges after 0.15 s
  auto* ctrl = car->GetComponent<ImpactCar>();
  auto* health = car->GetComponent<CarHealth>();
  auto* dent = car->GetComponent<VehicleDamageForRCC>();
  float expected = 0.f;
  float hpBefore = 0.f;
  // Works out the expected loss from the same sums the damage code used: the mean impact velocity
  // times 0.02, squared.
  ctrl->onImpact.Add([&] {
    // Runs after the adapter: the sums still hold this event's means.
    Vector3 c = car->transform()->TransformDirection(ctrl->m_sumImpactVelocity) * 0.02f;
    // Only the first event above 0.1 is kept, because the immunity that follows a hit keeps later
    // contacts of the same crash from counting.
    if (c.sqrMagnitude() > 0.1f && expected == 0.f) expected = std::min(c.sqrMagnitude(), 50.f);
  });
  hpBefore = health->CarHp();
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 80.f / 3.6f});
  Steps(40);
  ASSERT_GT(expected, 0.f) << "an impact event came";
  // One hit costs at most one point: a value of 0.6 takes 0.6, and a value of 3 takes 1.
  EXPECT_NEAR(hpBefore - health->CarHp(), std::min(expected, 1.f), 1e-4f);
  EXPECT_GT(dent->meshDamage(), 0.f);
  // The front of the body mesh moved back, the rear did not.
  auto mesh = car->transform()->Find("Body")->gameObject()->GetComponent<engine::MeshFilter>()->mesh();
  // Built with the car's own size and segments, so vertex i here is vertex i of the car's mesh
  // before the crash. The count check guards that pairing.
  const auto undented = scenes::cars::SubdividedBox(
      {scenes::cars::kBodyWidth, scenes::cars::kBodyHeight, scenes::cars::kBodyLength}, scenes::cars::CarOptions{}.bodySegments);
  ASSERT_EQ(undented->vertexCount(), mesh->vertexCount());
  float frontPush = 0.f, rearMove = 0.f;
  for (int i = 0; i < mesh->vertexCount(); ++i) {
    const Vector3 o = undented->vertices[static_cast<size_t>(i)];
    const Vector3 d = mesh->vertices[static_cast<size_t>(i)] - o;
    // The wall lies toward positive z, so a push inward is negative and the smallest value is the
    // deepest dent.
    if (o.z > 1.5f) frontPush = std::min(frontPush, d.z);
    if (o.z < -1.5f) rearMove = std::max(rearMove, d.magnitude());
  }
  EXPECT_LT(frontPush, -0.1f) << "the front is pushed in";
  EXPECT_FLOAT_EQ(rearMove, 0.f) << "the rear is untouched";
  auto* dm = car->GetComponent<DisassembleManager>();
  EXPECT_LT(dm->parts.frontBamper->part_health, 25.f);
  EXPECT_LT(dm->parts.frontBamper->part_health, dm->parts.backBamper->part_health);
  EXPECT_GT(dm->GetFrontStage(), 0);

  // Repair puts meshes, parts and hit points back.
  dent->Repair();
  dm->Repair();
  health->RepairCar();
  // The mesh returns over many steps, so isRepairing and the vertices can be checked only after a
  // while.
  Steps(200);
  EXPECT_FALSE(dent->isRepairing());
  EXPECT_EQ(dm->GetFrontStage(), 0);
  EXPECT_FLOAT_EQ(health->CarHp(), scenes::cars::kMaxHitPoints);
  for (auto& v : mesh->vertices) EXPECT_LE(std::fabs(v.z), scenes::cars::kBodyLength * 0.5f + 1e-3f);
}

// The same crash and the same formula with the game's controller in place of ImpactCar, so the two
// cannot drift apart unnoticed.
TEST_F(CarDamageTest, TheGameControllerFeedsTheSameDamageChain) {
  GameObject* car = Car<CarPhysicsController>("RealCar", {0, 2, 0});
  Wall(5.f);
  Steps(10);
  auto* ctrl = car->GetComponent<CarPhysicsController>();
  auto* health = car->GetComponent<CarHealth>();
  auto* dent = car->GetComponent<VehicleDamageForRCC>();
  int impacts = 0;
  float expected = 0.f;
  ctrl->onImpact.Add([&] {
    ++impacts;
    Vector3 c = car->transform()->TransformDirection(ctrl->m_sumImpactVelocity) * 0.02f;
    if (c.sqrMagnitude() > 0.1f && expected == 0.f) expected = std::min(c.sqrMagnitude(), 50.f);
  });
  float hpBefore = health->CarHp();
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 80.f / 3.6f});
  Steps(40);
  ASSERT_GT(impacts, 0);
  ASSERT_GT(expected, 0.f);
  EXPECT_NEAR(hpBefore - health->CarHp(), std::min(expected, 1.f), 1e-4f);
  EXPECT_GT(dent->meshDamage(), 0.f);
  auto* dm = car->GetComponent<DisassembleManager>();
  EXPECT_LT(dm->parts.frontBamper->part_health, dm->parts.backBamper->part_health) << "the hand-off broke the front";
}

// The share k is the speed difference over the higher speed: (60 - 40) / 60 = 1/3. The slower car
// gets a + k = 0.833 and the faster one a - k = 0.167. Between two computer cars these are
// multiplied by 0.2 and by 3.5, so the losses are about 0.583 and 0.117. One ProcessImpact call on
// the first car damages both.
TEST_F(CarDamageTest, HeadOnShareGoesToTheSlowerCar) {
  scenes::cars::CarOptions bot;
  bot.tag = "AI";
  bot.withPlayerScript = false;
  GameObject* a = Car("A", {0, 2, 0}, bot);
  // The cars stand 10 m apart and never touch, so no real contact can add to the impact written in
  // by hand.
  GameObject* b = Car("B", {10, 2, 0}, bot);
  Steps(2);
  auto* ca = a->GetComponent<ImpactCar>();
  auto* cb = b->GetComponent<ImpactCar>();
  ca->speed = 40.f;
  cb->speed = 60.f;
  ca->otherCarImpact = cb;
  // The formula run backwards: times 0.02 and squared, this velocity gives exactly 0.5.
  ca->m_sumImpactVelocity = {0, 0, -std::sqrt(0.5f) / 0.02f};  // a = 0.5
  a->GetComponent<VehicleDamageForRCC>()->ProcessImpact();
  const float k = 1.f / 3.f;
  EXPECT_NEAR(100.f - a->GetComponent<CarHealth>()->CarHp(), (0.5f + k) * 0.2f * 3.5f, 1e-3f);
  EXPECT_NEAR(100.f - b->GetComponent<CarHealth>()->CarHp(), (0.5f - k) * 0.2f * 3.5f, 1e-3f);
}

// A car pushing another at speed gets a zero share of the contact; that share is no hit and must not
// make it immune to the real share when, a moment later, it stands and is rammed itself.
TEST_F(CarDamageTest, AZeroShareLeavesTheCarOpenToTheNextHit) {
  scenes::cars::CarOptions bot;
  bot.tag = "AI";
  bot.withPlayerScript = false;
  GameObject* player = Car("P", {0, 2, 0});
  GameObject* other = Car("B", {10, 2, 0}, bot);
  Steps(2);
  auto* cp = player->GetComponent<ImpactCar>();
  auto* cb = other->GetComponent<ImpactCar>();
  auto* hb = other->GetComponent<CarHealth>();
  cp->otherCarImpact = cb;
  cp->m_sumImpactVelocity = {0, 0, -std::sqrt(0.2f) / 0.02f};  // a = 0.2
  cp->speed = 10.f;
  cb->speed = 60.f;  // k = 5/6 > a: the faster car's share is zero
  player->GetComponent<VehicleDamageForRCC>()->ProcessImpact();
  ASSERT_FLOAT_EQ(hb->CarHp(), 100.f);
  // k = (40 - 0) / 40 = 1 and a is still 0.2, which makes the share 1.2. No frame has run since
  // the first call, so immunity begun by the zero share would still hold and swallow this hit.
  cp->speed = 40.f;
  cb->speed = 0.f;  // next frame: the other car stands and is rammed, k = 1
  player->GetComponent<VehicleDamageForRCC>()->ProcessImpact();
  EXPECT_FLOAT_EQ(hb->CarHp(), 100.f - 3.5f) << "a share of 1.2, limited to 1, times 3.5 for a computer car";
}

TEST_F(CarDamageTest, ImmunityRunsInRealTimeAndLimitedHitsCountOne) {
  GameObject* car = Car("P", {0, 2, 0});
  Steps(1);
  auto* h = car->GetComponent<CarHealth>();
  // At this scale the 19 frames below are about 0.32 s of real time but only 0.06 s of game time.
  // The third hit lands only because immunity is counted in real time.
  engine::Time::SetTimeScale(0.2f);
  h->DamageCar(30.f, nullptr, true);
  // A hit of 30 is limited to 1, so 100 becomes 99.
  EXPECT_FLOAT_EQ(h->CarHp(), 99.f);
  Frames(12);  // 0.2 s real
  h->DamageCar(30.f, nullptr, true);
  EXPECT_FLOAT_EQ(h->CarHp(), 99.f) << "still immune";
  Frames(7);
  h->DamageCar(30.f, nullptr, true);
  EXPECT_FLOAT_EQ(h->CarHp(), 98.f);
}

TEST_F(CarDamageTest, ZeroHitPointsWrecksOnceExplodesAndReportsDeath) {
  scenes::cars::CarOptions o;
  o.maxHitPoints = 2.f;
  GameObject* car = Car("W", {0, 2, 0}, o);
  Steps(1);
  auto* h = car->GetComponent<CarHealth>();
  int deaths = 0;
  h->OnCarDead.Add([&] { ++deaths; });
  // Each hit of 5 counts as 1, and 20 frames outlast the immunity, so the second hit uses up the 2
  // points. The four that follow strike a wreck and must not report another death.
  for (int i = 0; i < 6; ++i) {
    h->DamageCar(5.f, nullptr, true);
    Frames(20);
  }
  EXPECT_TRUE(h->IsCarWrecked());
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(car->transform()->Find("Explosion/ExplosionFX")->gameObject()->activeSelf());
  EXPECT_EQ(car->GetComponent<DisassembleManager>()->GetFrontStage(), 4) << "everything off";
  // The wreck also slows the game down, so frames after it cover less game time.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  // No graphics level is stored: the device's memory picks one at which a wreck burns.
  EXPECT_TRUE(car->transform()->Find("DeadFire")->gameObject()->activeSelf());
}

TEST_F(CarDamageTest, MaximumNeverSetIsLoggedNotDividedBy) {
  GameObject* go = GameObject::Create("Bare");
  go->AddComponent<PlayerScript>();
  auto* h = go->AddComponent<CarHealth>();
  Frames(1);
  EXPECT_TRUE(log.Contains("maximum hit points of Bare were never set"));
  // The percentage is zero when no maximum is known; zero divided by zero would give NaN and
  // spread into whatever reads it.
  EXPECT_FLOAT_EQ(h->GetHpPercent(), 0.f);
  EXPECT_FALSE(std::isnan(h->GetHpPercent()));
}

TEST_F(CarDamageTest, OnlineRamCreditsTheRammerWithinTheWindowOnly) {
  MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::Multiplayer);
  NetworkedView::SetLocalActorNumber(1);
  scenes::cars::CarOptions o;
  // With 3 points a single hit of 1 is enough, as it is multiplied by 3.5 here.
  o.maxHitPoints = 3.f;
  GameObject* me = Car("Me", {0, 2, 0}, o);
  GameObject* rammer = Car("Rammer", {10, 2, 0}, o);
  me->AddComponent<NetworkedView>()->ownerActorNumber = 1;
  rammer->AddComponent<NetworkedView>()->ownerActorNumber = 2;
  GameObject* table = GameObject::Create("Kills");
  auto* kills = table->AddComponent<MultiplayerKillStatusManager>();
  kills->AddPlayer(0);
  kills->AddPlayer(2);
  Steps(1);
  auto* h = me->GetComponent<CarHealth>();
  h->DamageCar(1.f, rammer->GetComponent<ImpactCar>(), true);  // 3.5: wrecked at once
  EXPECT_TRUE(h->IsCarWrecked());
  // The kill goes to actor 2, the owner of the ramming car, and the other row stays at zero.
  EXPECT_EQ(kills->ScoreViews().at(2).first, 1);
  EXPECT_EQ(kills->ScoreViews().at(0).first, 0);
}

TEST_F(CarDamageTest, RemoteCallsTrustOnlyTheOwnerAndTheSender) {
  MultiplayerPartyController::SetMode(MultiplayerPartyController::GameMode::Multiplayer);
  NetworkedView::SetLocalActorNumber(1);
  GameObject* mine = Car("Mine", {0, 2, 0});
  GameObject* theirs = Car("Theirs", {10, 2, 0});
  auto* myView = mine->AddComponent<NetworkedView>();
  myView->ownerActorNumber = 1;
  auto* theirView = theirs->AddComponent<NetworkedView>();
  theirView->ownerActorNumber = 2;
  // Views added after the health components: hand the handlers over again.
  mine->GetComponent<CarHealth>()->SetEnabled(false);
  // Switching the component off and on makes it register its handlers with the view that is there
  // now.
  mine->GetComponent<CarHealth>()->SetEnabled(true);
  theirs->GetComponent<CarHealth>()->SetEnabled(false);
  theirs->GetComponent<CarHealth>()->SetEnabled(true);
  Steps(1);
  auto* theirHealth = theirs->GetComponent<CarHealth>();
  // Actor 3 does not own this car, so its zero is ignored. The NaN that follows comes from the
  // owner and is dropped for its value; only the owner's 60 is taken.
  theirView->ReceiveRpc(3, "UpdateHealthForClients", RpcArgs{{0.f}, {}});
  EXPECT_FLOAT_EQ(theirHealth->CarHp(), 100.f) << "only the owner sets hit points";
  theirView->ReceiveRpc(2, "UpdateHealthForClients", RpcArgs{{std::nanf("")}, {}});
  EXPECT_FLOAT_EQ(theirHealth->CarHp(), 100.f);
  theirView->ReceiveRpc(2, "UpdateHealthForClients", RpcArgs{{60.f}, {}});
  EXPECT_FLOAT_EQ(theirHealth->CarHp(), 60.f);

  auto* myHealth = mine->GetComponent<CarHealth>();
  // Negative, zero, infinite and NaN amounts are dropped before they reach the hit points. They
  // must not start the immunity either, because the valid hit below follows without a frame
  // between.
  for (float bad : {-5.f, 0.f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    myView->ReceiveRpc(2, "SendDamage", RpcArgs{{bad}, {2}});
  }
  EXPECT_FLOAT_EQ(myHealth->CarHp(), 100.f);
  // The payload names player 7, the sender is player 2: the damage is credited to player 2's car.
  myView->ReceiveRpc(2, "SendDamage", RpcArgs{{0.5f}, {7}});
  // 0.5 times 3.5 is 1.75, which leaves 98.25.
  EXPECT_FLOAT_EQ(myHealth->CarHp(), 100.f - 0.5f * 3.5f);
  EXPECT_EQ(myHealth->killer()->_lastDamager.get(), theirs->GetComponent<engine::CarController>());
}

TEST_F(CarDamageTest, CustomBreakBlowsHingePartsAwayOnTheSecondHit) {
  GameObject* car = Car("C", {0, 2, 0});
  Steps(10);
  auto* dm = car->GetComponent<DisassembleManager>();
  // The first hit only loosens a hinged part, which then sways; a part without a hinge has no such
  // stage and comes off at once.
  dm->DamageAllParts(15.f, true);
  EXPECT_EQ(dm->parts.frontHood->currState, DisassemblePart::State::sway);
  EXPECT_EQ(dm->parts.frontBamper->currState, DisassemblePart::State::disassembled) << "no hinge: off at once";
  dm->DamageAllParts(15.f, true);
  EXPECT_EQ(dm->parts.frontHood->currState, DisassemblePart::State::disassembled);
  Steps(20);
  EXPECT_EQ(dm->parts.frontHood->transform()->parent(), nullptr);
  // Long enough for a part that simply fell off to vanish, as the hood does in the switched-off
  // car test; blown-away parts take another path and stay.
  Steps(600);
  EXPECT_TRUE(dm->parts.frontHood->gameObject()->activeSelf()) << "a blown-away part does not vanish";
  dm->Repair();
  Steps(10);
  // Repair must hang the hood under the car again, since coming off had cleared its parent.
  EXPECT_EQ(dm->parts.frontHood->transform()->parent(), car->transform());
  EXPECT_EQ(dm->GetFrontStage(), 0);
}

TEST_F(CarDamageTest, AWreckPushesTheCarBesideItThroughItsBodyCollider) {
  GameObject* wreck = Car("Wreck", {0, 2, 0});
  GameObject* near = Car("Near", {5, 2, 0});
  Steps(10);
  auto* body = near->GetComponent<engine::Rigidbody>();
  ASSERT_FLOAT_EQ(body->mass(), scenes::cars::kBodyMass);
  // Set off directly, so the push is tested without hit points or wrecking.
  wreck->transform()->Find("Explosion")->GetComponent<CarExplosion>()->Detonation();
  Steps(1);
  // mass × 200 over one step, two thirds of it left at 5 of 15 m: about 2.7 m/s.
  EXPECT_GT(body->velocity().x, 2.f);
  // 200 × 0.02 s = 4 m/s would be the push with no loss over distance, so this bound shows that
  // distance weakens it.
  EXPECT_LT(body->velocity().x, 4.f);
}

TEST_F(CarDamageTest, RepairingAFallenHingedPartOfASwitchedOffCarRebuildsItsHinge) {
  GameObject* car = Car("Off", {0, 2, 0});
  Steps(10);
  auto* dm = car->GetComponent<DisassembleManager>();
  DisassemblePart* hood = dm->parts.frontHood.get();
  ASSERT_TRUE(hood->useJoint);
  dm->DisassembleEverything();
  Steps(600);  // fallen off and vanished
  ASSERT_FALSE(hood->gameObject()->activeSelf());
  // The car is off while it is repaired: the state is put right at once, but the hinge is checked
  // only after the car is on again and has run some steps.
  car->SetActive(false);
  dm->Repair();
  EXPECT_EQ(hood->currState, DisassemblePart::State::assembled);
  car->SetActive(true);
  Steps(10);
  ASSERT_TRUE(hood->hj);
  // A hinge tied to no body would hold the hood to a fixed point in the world while the car drove
  // away.
  EXPECT_EQ(hood->hj->connectedBody(), car->GetComponent<engine::Rigidbody>());
  EXPECT_FLOAT_EQ(hood->GetComponent<engine::Rigidbody>()->mass(), 1.f);
}

// At 40 m/s the dummy covers 0.8 m in a 0.02 s step, eight times the wall's 0.1 m, so a check of
// end positions alone could miss the wall. Ten free steps would carry it to about z = 8.
TEST_F(CarDamageTest, TheThrownDummyStopsAtAThinWallAt40MetresASecond) {
  GameObject* car = GameObject::Create("Car");
  scenes::cars::AddDummy(*car);
  Character* dummy = car->transform()->Find("EjectManeken")->GetComponent<Character>();
  // Taken off the car so that it moves as a body of its own, as after being thrown out.
  dummy->transform()->SetParent(nullptr, true);
  dummy->transform()->SetPosition({0, 5, 0});
  dummy->gameObject()->SetActive(true);
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 5, 3.f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({6, 6, 0.1f});
  Steps(1);
  engine::Rigidbody* hips = dummy->hips.get();
  hips->SetUseGravity(false);
  hips->SetVelocity({0, 0, 40.f});
  Steps(10);
  EXPECT_LT(hips->position().z, 3.f) << "through the wall";
}

TEST_F(CarDamageTest, SwingingDoorsStayInsideTheirLimitsThroughRepeatedDents) {
  GameObject* car = Car("Doors", {0, 2, 0});
  Steps(10);
  auto* dm = car->GetComponent<DisassembleManager>();
  dm->SwayInstant();
  auto* dent = car->GetComponent<VehicleDamageForRCC>();
  std::vector<DisassemblePart*> hinged;
  for (DisassemblePart* p : {dm->parts.rightDoor.get(), dm->parts.leftDoor.get(), dm->parts.leftBackDoor.get(),
                             dm->parts.rightBackDoor.get(), dm->parts.frontHood.get(), dm->parts.backHood.get()}) {
    if (p && p->useJoint) hinged.push_back(p);
  }
  // Missing or hingeless parts are left out above; this makes sure that all six were in fact
  // collected, so none escapes the limit check.
  ASSERT_EQ(hinged.size(), 6u);
  // The swing from the rest pose about the hinge, read from the poses, whatever the joint itself says.
  auto swing = [&](DisassemblePart* p) {
    // Taking the car's rotation out leaves the part's rotation in the car's frame, so a car that
    // turns does not look like an open door.
    engine::Quaternion rel = engine::Quaternion::Inverse(car->transform()->rotation()) * p->transform()->rotation();
    float deg = engine::Quaternion::Angle(p->origRotation, rel);
    return deg;
  };
  float widest = 0.f;
  for (int round = 0; round < 6; ++round) {
    for (DisassemblePart* p : hinged) {
      // Swing each part hard toward its open side.
      Vector3 axis = car->transform()->TransformDirection(p->Axis);
      // The sign of the limits tells which way a part opens: a positive MaxLimit means the
      // positive direction, otherwise the negative one.
      float open = p->MaxLimit > 0.f ? 1.f : -1.f;
      p->GetComponent<engine::Rigidbody>()->SetAngularVelocity(axis * (6.f * open));
    }
    // At 6 rad/s, 15 steps of 0.02 s would turn a free part by 1.8 rad, about 103 degrees, so the
    // joint's stop has to do the work.
    Steps(15);
    for (DisassemblePart* p : hinged) {
      // The measured angle has no sign, so it is held against the larger of the two limits by
      // size, with 5 degrees of slack for the solver.
      float limit = std::max(std::fabs(p->MinLimit), std::fabs(p->MaxLimit));
      EXPECT_LE(swing(p), limit + 5.f) << p->gameObject()->name() << " in round " << round;
      widest = std::max(widest, swing(p));
    }
    // A dent at the car's side refits the collider and with it the car's body.
    dent->DamageByParameters({0.3f, 0, 0}, 50.f, {-0.9f, 0, 0});
    // One step lets the refitted collider and body take effect before the next round swings the
    // parts again.
    Steps(1);
  }
  // Parts stuck shut would pass each limit check above, so at least one must have opened beyond 40
  // degrees.
  EXPECT_GT(widest, 40.f) << "the parts never swung open";
}

}  // namespace
