/*
 * Checks that CarVFX turns the effects setting, engine health, throttle, boost and collisions into
 * particle output. Spawn() stores the setting first and then instantiates a prefab with the car
 * and its effects, since the setting is applied as the effects wake. The tests change the car's
 * inputs, damage or velocity, run frames and count the particles with Emitted(). The systems have
 * no emission rate of their own, so the counted bursts come from explicit emit calls.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "game/vehicle/softbody/CarVFX.h"
#include "tests/game/vehicle/softbody_TestCar.h"
#include "tests/support/EngineTest.h"

namespace softbody_test {
namespace {

// A rate of 0 keeps the system silent until something emits from it. The default budget of 100
// makes a scaled budget read as a percentage.
ParticleSystem* Particles(const char* name, Transform* parent, int max = 100) {
  auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
  ps->main.maxParticles = max;
  ps->emission.rateOverTime = 0.f;
  return ps;
}

// Adds up the particle counts of the emit records; records of other kinds add 0.
int Emitted(const ParticleSystem* ps) {
  int n = 0;
  for (auto& r : ps->records()) n += r.kind == ParticleSystem::Record::Kind::Emit ? r.count : 0;
  return n;
}

class SoftBodyCarVFXTest : public engine::test::EngineTest {
 protected:
  struct Rig {
    sp::CarController* car = nullptr;
    CarVFX* vfx = nullptr;
    GameObject* vfxObject = nullptr;
  };
  // A car with its effects, built as a prefab so the effects see their fields when they wake.
  Rig Spawn(float vfxSetting) {
    PlayerPrefs::SetFloat("Settings_EnableVFX", vfxSetting);
    Resources::RegisterPrefab("FxCar", [](GameObject& root) {
      TestCar t = BuildTestCarOn(&root, true);
      // One second, or 60 frames, which the frame counts of the start puff test are based on.
      t.car->StartEngineDelay = 1.f;
      GameObject* fx = GameObject::Create("VFX", root.transform());
      auto* v = fx->AddComponent<CarVFX>();
      v->ExhaustParticles = {Particles("Exhaust", fx->transform())};
      // It has a budget of its own so that a test can see whether scaling also reaches systems
      // nested below a listed one.
      Particles("ExhaustSmoke", v->ExhaustParticles[0]->transform(), 40);  // child system of the exhaust
      v->BackFireParticles = {Particles("BackFire", fx->transform())};
      v->BoostParticles = {Particles("Boost", fx->transform())};
      v->EngineHealth75Particles = Particles("Smoke75", fx->transform());
      v->EngineHealth50Particles = Particles("Smoke50", fx->transform());
      v->EngineHealth25Particles = Particles("Smoke25", fx->transform());
      v->DefaultCollisionParticles = Particles("Sparks", fx->transform(), 30);
    });
    GameObject* car = Instantiate(std::static_pointer_cast<const Prefab>(Resources::Load<Prefab>("FxCar")),
                                  Vector3(0, 0.6f, 0), Quaternion::identity);
    Rig r;
    r.car = car->GetComponent<sp::CarController>();
    r.vfxObject = car->transform()->Find("VFX")->gameObject();
    r.vfx = r.vfxObject->GetComponent<CarVFX>();
    return r;
  }
};

TEST_F(SoftBodyCarVFXTest, SettingScalesEveryParticleBudget) {
  Ground();
  Rig r = Spawn(0.5f);
  EXPECT_TRUE(r.vfx->enableVFX);
  // Half of each budget: 100 becomes 50, the nested 40 becomes 20 and the sparks' 30 becomes 15.
  EXPECT_EQ(r.vfx->ExhaustParticles[0]->main.maxParticles, 50);
  EXPECT_EQ(r.vfx->ExhaustParticles[0]->transform()->Find("ExhaustSmoke")->gameObject()
                ->GetComponent<ParticleSystem>()->main.maxParticles, 20);
  EXPECT_EQ(r.vfx->BoostParticles[0]->main.maxParticles, 50);
  EXPECT_EQ(r.vfx->EngineHealth25Particles->main.maxParticles, 50);
  EXPECT_EQ(r.vfx->DefaultCollisionParticles->main.maxParticles, 15);
  // Engine smoke starts off.
  EXPECT_FALSE(r.vfx->EngineHealth75Particles->gameObject()->activeSelf());
}

TEST_F(SoftBodyCarVFXTest, SettingZeroSwitchesTheEffectsOff) {
  Ground();
  Rig r = Spawn(0.f);
  EXPECT_FALSE(r.vfxObject->activeSelf());
  // At 0 the whole effects object is switched off and the budgets stay unscaled.
  EXPECT_EQ(r.vfx->ExhaustParticles[0]->main.maxParticles, 100);
  // Full throttle makes the exhaust emit when effects are on, so a count of 0 shows that they are
  // really off.
  r.car->vertical = 1.f;
  Frames(60);
  EXPECT_EQ(Emitted(r.vfx->ExhaustParticles[0].get()), 0);
}

TEST_F(SoftBodyCarVFXTest, EngineSmokeFollowsEngineHealth) {
  Ground();
  Rig r = Spawn(1.f);
  struct Case {
    float damage;  // from full health 100
    bool s75, s50, s25;
  };
  // Health is 100 minus damage. At 60 the 75 smoke shows; at exactly 50 it has given way to the 50
  // smoke; at 20 the 25 smoke joins the 50 smoke and does not replace it; at 90 there is none.
  const Case cases[] = {{40.f, true, false, false}, {80.f, false, true, true}, {50.f, false, true, false},
                        {10.f, false, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.damage);
    // Brings the engine back to full health, so that damage does not add up from case to case.
    r.car->Engine->RestoreObject();
    r.car->Engine->SetDamage(k.damage);
    EXPECT_EQ(r.vfx->EngineHealth75Particles->gameObject()->activeSelf(), k.s75);
    EXPECT_EQ(r.vfx->EngineHealth50Particles->gameObject()->activeSelf(), k.s50);
    EXPECT_EQ(r.vfx->EngineHealth25Particles->gameObject()->activeSelf(), k.s25);
  }
}

TEST_F(SoftBodyCarVFXTest, StartPuffWaitsHalfTheDelayThenEmitsForTheOtherHalf) {
  Ground();
  Rig r = Spawn(1.f);
  ParticleSystem* exhaust = r.vfx->ExhaustParticles[0].get();
  Frames(1);  // the engine starts with the car; idle load stays below 0.1
  // 28 frames in all, just short of half the start delay, which is 30 frames.
  Frames(27);
  EXPECT_EQ(Emitted(exhaust), 0);
  Frames(40);
  int puff = Emitted(exhaust);
  // One particle per frame over the second half second makes about 30; the bounds leave two frames
  // of slack on either side.
  EXPECT_GE(puff, 28);
  EXPECT_LE(puff, 32);
  // The start phase is over and idle load is too low to emit, so the count must stand still.
  Frames(30);
  EXPECT_EQ(Emitted(exhaust), puff);
}

TEST_F(SoftBodyCarVFXTest, EffectsFollowTheDrivenCar) {
  Ground();
  Rig r = Spawn(1.f);
  // Lets the start puff finish first, so that the particles counted from here on come from
  // driving.
  Frames(70);
  ParticleSystem* exhaust = r.vfx->ExhaustParticles[0].get();
  int before = Emitted(exhaust);
  r.car->vertical = 1.f;
  r.car->boost = true;
  Frames(60);
  // One exhaust particle per frame under load, with a frame of slack for the start.
  EXPECT_GE(Emitted(exhaust) - before, 59);
  EXPECT_GE(Emitted(r.vfx->BoostParticles[0].get()), 50);
  EXPECT_GT(r.car->transform()->position().z, 3.f);
  // The car has moved more than 3 units, so this shows that the effects object travels with it.
  EXPECT_NEAR((r.vfxObject->transform()->position() - r.car->transform()->position()).magnitude(), 0.f, 1e-3f);
  // Lifting off at full throttle backfires.
  r.car->vertical = 0.f;
  Frames(2);
  // Exactly one, although two frames have passed: the backfire belongs to the moment of lifting
  // off and must not repeat.
  EXPECT_EQ(Emitted(r.vfx->BackFireParticles[0].get()), 1);
}

TEST_F(SoftBodyCarVFXTest, CrashThrowsCollisionParticles) {
  Ground();
  Wall({0, 1.f, 12.f});
  Rig r = Spawn(1.f);
  Frames(5);
  // At 15 units per second the wall 12 units ahead is reached in at most about 0.8 s, so the 60
  // frames below include the impact.
  r.car->RB->SetVelocity({0, 0, 15.f});
  Frames(60);
  EXPECT_GE(Emitted(r.vfx->DefaultCollisionParticles.get()), 1);
}

TEST_F(SoftBodyCarVFXTest, EffectsOnAVehicleThatIsNotACarStayOff) {
  PlayerPrefs::SetFloat("Settings_EnableVFX", 1.f);
  GameObject* cart = GameObject::Create("Cart");
  cart->AddComponent<Rigidbody>();
  // This vehicle has the general controller but no CarController. The setting is 1, so the effects
  // can be off only because no car was found.
  cart->AddComponent<sp::VehicleController>();
  GameObject* fx = GameObject::Create("CartVFX", cart->transform());
  auto* v = fx->AddComponent<CarVFX>();
  EXPECT_TRUE(log.Contains("[CartVFX] VehicleVFX without VehicleController in parent"));
  EXPECT_FALSE(v->enabled());
}

}  // namespace
}  // namespace softbody_test
