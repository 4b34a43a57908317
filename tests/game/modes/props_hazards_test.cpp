/*
 * Runs barrels, health kits, presses, bomb throwers, triggers and a particle limiter in a small
 * physics scene. Where cars are involved they are full prefabs with hit points, and damage or
 * healing is read as the difference between values taken before and after. Time moves either in
 * counted physics steps or in simulated seconds, so each check depends on how much of both has
 * gone by. Objects expected to be destroyed are held through references that turn false once the
 * object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fracture/ObjectPool.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/modes/props/BombThrower.h"
#include "game/modes/props/ExplodeBarrel.h"
#include "game/modes/props/HealthKit.h"
#include "game/modes/props/LevelTriggers.h"
#include "game/modes/props/ParticleReducer.h"
#include "game/modes/props/PressDamage.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

class HazardsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
    engine::test::Ground(400.f);
  }
  void TearDown() override {
    // The pool is shared by the whole program, so objects left in it by one test could otherwise
    // turn up in the next.
    ObjectPool::ClearForTests();
    EngineTest::TearDown();
  }
  // A drivable car standing at `at`: the player's (tagged "Player") or a computer car ("AI").
  static CarHealth* Car(const std::string& name, Vector3 at, bool player) {
    scenes::cars::CarOptions o;
    o.tag = player ? "Player" : "AI";
    o.withPlayerScript = player;
    // Each car registers a prefab under its own name, so cars in one test need different names.
    // The registered builder outlives this call, which is why it holds the options by value.
    Resources::RegisterPrefab(name, [o](GameObject& root) {
      scenes::cars::BuildCar(root, o, [](GameObject& car) -> engine::CarController* {
        auto* c = car.AddComponent<CarPhysicsController>();
        c->runEngineAtAwake = false;
        return c;
      });
    });
    GameObject* car = Instantiate(Resources::Load<Prefab>(name), at, Quaternion::identity);
    // These steps move the whole scene, not just the new car: cars and hazards made earlier live
    // through them too. Take starting hit points only after the last car is built.
    Steps(30);  // settled, hit points set at start
    return car->GetComponent<CarHealth>();
  }
  // Each frame lasts exactly one fixed step, so n is also the number of physics steps.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
  // The body and the collider sit on the root, with the intact shape and the switched-off effect
  // as children. An explosion can then swap the two children while the root stays until it is
  // removed.
  static ExplodeBarrel* Barrel(Vector3 at) {
    GameObject* g = GameObject::Create("Barrel");
    g->transform()->SetPosition(at);
    g->AddComponent<Rigidbody>()->SetMass(20.f);
    g->AddComponent<BoxCollider>()->SetSize({0.8f, 1.2f, 0.8f});
    GameObject* intact = GameObject::Create("Intact", g->transform());
    GameObject* fx = GameObject::Create("Boom", g->transform());
    fx->SetActive(false);
    auto* b = g->AddComponent<ExplodeBarrel>();
    b->Barrel = intact;
    b->ExplosionEffect = fx;
    return b;
  }
};

TEST_F(HazardsTest, BarrelHitByTheCarExplodesOnceDamagingEveryCarInReachOnceAndThrowingThem) {
  CarHealth* player = Car("PlayerCar", {0, 0.6f, 0}, true);
  // About 4 from the barrel, within the blast though never touching it. The third car, 40 away,
  // shows where the reach ends.
  CarHealth* bot = Car("BotCar", {4, 0.6f, 3}, false);
  CarHealth* far = Car("FarCar", {40, 0.6f, 0}, false);
  ExplodeBarrel* barrel = Barrel({0, 0.6f, 3.5f});
  Ref<GameObject> barrelObject = barrel->gameObject();
  float playerHp = player->CarHp(), botHp = bot->CarHp(), farHp = far->CarHp();
  player->GetComponent<Rigidbody>()->SetVelocity({0, 0, 6.f});
  // Stops at the step in which the barrel goes off, so the speeds and hit points read next are
  // those right after the blast, before the cars land or roll on.
  for (int i = 0; i < 60 && !barrel->didExplode(); ++i) Steps(1);
  ASSERT_TRUE(barrel->didExplode());
  Steps(1);
  // Limited hits: 1 point, times 3.5 for a computer car, once however many colliders were in reach.
  EXPECT_FLOAT_EQ(playerHp - player->CarHp(), 1.f);
  EXPECT_FLOAT_EQ(botHp - bot->CarHp(), 3.5f);
  EXPECT_FLOAT_EQ(far->CarHp(), farHp);
  EXPECT_GT(player->GetComponent<Rigidbody>()->velocity().y, 1.f) << "thrown up";
  EXPECT_GT(bot->GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f);
  EXPECT_FALSE(barrelObject->transform()->Find("Intact")->gameObject()->activeSelf());
  EXPECT_TRUE(barrelObject->transform()->Find("Boom")->gameObject()->activeSelf());
  // The barrel still exists here, as its removal is 3 s away, so calling it again is valid.
  barrel->Explode();  // a second touch does nothing
  EXPECT_FLOAT_EQ(playerHp - player->CarHp(), 1.f);
  for (int i = 0; i < 200; ++i) Loop::StepFrame(1.f / 60.f);  // 3.3 s
  EXPECT_FALSE(barrelObject) << "removed 3 s after the blast";
}

TEST_F(HazardsTest, BarrelTouchedByAnUntaggedBodyStaysIntact) {
  ExplodeBarrel* barrel = Barrel({0, 0.6f, 0});
  // Dropped with its underside 1.3 above the barrel's top, so it does land on it. The test gives
  // the crate no tag, and a hit from a body without one must not count.
  GameObject* crate = engine::test::Box("Crate", {0, 3, 0}, {1, 1, 1}, 50.f);
  Steps(60);
  EXPECT_FALSE(barrel->didExplode());
  EXPECT_TRUE(crate->activeSelf());
}

TEST_F(HazardsTest, HealthKitHealsThePlayersCarOnceAndComputerCarsPassThrough) {
  CarHealth* bot = Car("BotCar", {0, 0.6f, 0}, false);
  CarHealth* player = Car("PlayerCar", {10, 0.6f, 0}, true);
  // Both cars are hurt first so that a heal has something to give back. The hit points are read
  // afterwards instead of assuming that the full 20 came off.
  player->DamageCar(20.f, nullptr, false);
  bot->DamageCar(20.f, nullptr, false);
  float hurtPlayer = player->CarHp(), hurtBot = bot->CarHp();
  auto kitAt = [](Vector3 p) {
    GameObject* g = GameObject::Create("Kit");
    g->transform()->SetPosition(p);
    auto* s = g->AddComponent<SphereCollider>();
    s->SetIsTrigger(true);
    s->SetRadius(3.f);
    return Ref<GameObject>(g);
  };
  // Placed right on the car, so several of its colliders are inside the kit's radius of 3 from the
  // start. That is what makes the exact gain of 10 proof of a single heal.
  Ref<GameObject> botKit = kitAt({0, 0.6f, 0});
  botKit->AddComponent<HealthKit>()->HealthRepair = 10.f;
  Ref<GameObject> playerKit = kitAt({10, 0.6f, 0});
  playerKit->AddComponent<HealthKit>()->HealthRepair = 10.f;
  Steps(10);
  EXPECT_FLOAT_EQ(bot->CarHp(), hurtBot);
  EXPECT_TRUE(botKit);
  EXPECT_FLOAT_EQ(player->CarHp(), hurtPlayer + 10.f) << "one heal for all the car's colliders";
  EXPECT_FALSE(playerKit);
}

TEST_F(HazardsTest, PressCrushesACarHeldUnderItAfterItsCooldownAndAgainAfterEachCooldown) {
  CarHealth* car = Car("PlayerCar", {0, 0.6f, 0}, true);
  GameObject* press = GameObject::Create("Press");
  press->transform()->SetPosition({0, 4.f, 0});
  auto* rb = press->AddComponent<Rigidbody>();
  // Kinematic, so the car under it cannot push the press back up.
  rb->SetIsKinematic(true);
  press->AddComponent<BoxCollider>()->SetSize({4, 1, 6});
  press->AddComponent<PressDamage>();
  float full = car->CarHp();
  // Lower the press onto the roof and hold it there.
  for (int i = 0; i < 50; ++i) {
    // Eases down from 4 to about 1.45 over 50 steps, which brings the underside of the press, half
    // a unit lower, to about 0.95. After the loop it stays there, so the later hits come from
    // lasting contact and not from a new one.
    rb->MovePosition({0, 4.f - 2.6f * static_cast<float>(i) / 50.f, 0});
    Steps(1);
  }
  EXPECT_FLOAT_EQ(car->CarHp(), full) << "harmless for its first 2 s";
  Steps(60);
  EXPECT_FLOAT_EQ(full - car->CarHp(), 1.f) << "one limited hit";
  EXPECT_TRUE(log.Contains("press"));
  // Long enough for one more cooldown but not for two, so the total must be exactly 2.
  Steps(110);
  EXPECT_FLOAT_EQ(full - car->CarHp(), 2.f) << "the next one cooldown later";
}

TEST_F(HazardsTest, BombThrowerThrowsPooledBombsAtTheHeldCarAndIdlesWithoutOne) {
  auto bomb = std::make_shared<Prefab>("Bomb", [](GameObject& g) {
    g.AddComponent<Rigidbody>()->SetMass(2.f);
    g.AddComponent<SphereCollider>()->SetRadius(0.3f);
  });
  GameObject* thrower = GameObject::Create("Thrower");
  thrower->transform()->SetPosition({0, 5, 0});
  auto* t = thrower->AddComponent<BombThrower>();
  t->BombPrefab = bomb;
  // The bombs among the scene's spheres (the car has some of its own).
  auto bombsIn = [](bool includeInactive) {
    // Matches names that begin with "Bomb", so a suffix added to a copy's name does no harm.
    std::vector<SphereCollider*> out;
    for (SphereCollider* s : FindObjectsOfType<SphereCollider>(includeInactive)) {
      if (s->gameObject()->name().rfind("Bomb", 0) == 0) out.push_back(s);
    }
    return out;
  };
  Loop::RunFor(4.2f);
  EXPECT_EQ(bombsIn(false).size(), 0u) << "no car held: nothing thrown";
  CarHealth* target = Car("Target", {20, 1, 0}, true);
  GameObject* holder = GameObject::Create("CarContainer");
  // Switched off while it is set up, so the container already holds its car when it becomes
  // active.
  holder->SetActive(false);
  holder->transform()->SetPosition(target->transform()->position());
  holder->AddComponent<CarContainer>()->currCarControllerV3 = target->GetComponent<CarPhysicsController>();
  holder->SetActive(true);
  Loop::RunFor(4.f);
  auto bombs = bombsIn(false);
  ASSERT_EQ(bombs.size(), 1u);
  Rigidbody* b = bombs[0]->attachedRigidbody();
  EXPECT_GT(b->transform()->position().x, 10.f) << "thrown at the car, 20 m away";
  // Put back by hand so that the next throw finds a free bomb in the pool.
  ObjectPool::Despawn(b->gameObject());
  Loop::RunFor(4.f);
  // Inactive bombs are counted as well. A second instance would make this 2 even while one of them
  // lay unused in the pool.
  EXPECT_EQ(bombsIn(true).size(), 1u) << "the pooled bomb came back";
}

TEST_F(HazardsTest, RemovalAndRespawnTriggersActOnTheBodyThatEnters) {
  GameObject* pit = GameObject::Create("Pit");
  pit->transform()->SetPosition({0, 0.5f, 0});
  auto* b = pit->AddComponent<BoxCollider>();
  b->SetSize({4, 1, 4});
  b->SetIsTrigger(true);
  pit->AddComponent<TriggerRespawner>()->spawnPosition = {50, 3, 0};
  GameObject* crate = engine::test::Box("Crate", {0, 3, 0}, {1, 1, 1}, 10.f);
  crate->GetComponent<Rigidbody>()->SetVelocity({0, -5, 0});
  Steps(30);
  EXPECT_NEAR(crate->transform()->position().x, 50.f, 0.5f);
  EXPECT_FALSE(crate->GetComponent<Rigidbody>()->isKinematic());

  GameObject* drain = GameObject::Create("Drain");
  // Placed under the point the crate was respawned at, so the crate falls into it without another
  // push. The earlier check that the body is not kinematic matters here, since it must still be
  // able to fall.
  drain->transform()->SetPosition({50, 0.5f, 0});
  auto* d = drain->AddComponent<BoxCollider>();
  d->SetSize({4, 1, 4});
  d->SetIsTrigger(true);
  drain->AddComponent<TriggerDisabler>();
  Steps(60);
  EXPECT_FALSE(crate->activeSelf()) << "the whole body switched off";
}

TEST_F(HazardsTest, ParticleLimiterCapsSystemsOnlyAtLowQuality) {
  // One quality on each side of the threshold: up to 3 the limit applies, above it nothing
  // changes. The setting is written before the limiter is added.
  for (int quality : {2, 4}) {
    PlayerPrefs::SetInt("CurrentQuality", quality);
    GameObject* root = GameObject::Create("Fx");
    GameObject* big = GameObject::Create("Big", root->transform());
    auto* ps = big->AddComponent<ParticleSystem>();
    ps->main.maxParticles = 500;
    // Switched off on purpose: the cap must reach systems that are inactive as well.
    big->SetActive(false);
    auto* small = GameObject::Create("Small", root->transform())->AddComponent<ParticleSystem>();
    small->main.maxParticles = 20;
    root->AddComponent<ParticleReducer>();
    Loop::RunFor(1.f);
    EXPECT_EQ(ps->main.maxParticles, 500) << "waits 2 s";
    Loop::RunFor(1.5f);
    EXPECT_EQ(ps->main.maxParticles, quality <= 3 ? 50 : 500) << "quality " << quality;
    // Already under the cap of 50, so it keeps its 20: the limiter lowers values and does not
    // raise them.
    EXPECT_EQ(small->main.maxParticles, 20);
  }
}

}  // namespace
