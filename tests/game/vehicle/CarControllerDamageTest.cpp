// The game's own car controller on the shared damage car: a crash reaches hit points, dents and parts.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class CarControllerDamageTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
  }
  // Registers a prefab under the given name whose builder adds the real CarPhysicsController, then
  // creates the car from it. The options are captured by value because the builder runs after
  // registration. Gravity is off, since there is no ground to hold the car at its height.
  static GameObject* Car(const std::string& name, Vector3 at, const std::string& tag) {
    scenes::cars::CarOptions o;
    o.tag = tag;
    engine::Resources::RegisterPrefab(name, [o](GameObject& root) {
      scenes::cars::BuildCar(root, o, [](GameObject& car) -> engine::CarController* {
        return car.AddComponent<CarPhysicsController>();
      });
    });
    GameObject* car = engine::Instantiate(engine::Resources::Load<engine::Prefab>(name), at, engine::Quaternion::identity);
    car->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    return car;
  }
  // Each frame lasts exactly one fixed step, so a count of frames is also a count of physics
  // steps.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Loop::StepFrame(engine::Time::fixedDeltaTime());
  }
};

TEST_F(CarControllerDamageTest, WallCrashDamagesHitPointsMeshAndFrontParts) {
  GameObject* car = Car("RealCar", {0, 2, 0}, "Player");
  GameObject* wall = GameObject::Create("Wall");
  // The wall is 2 m deep and centred at z = 7, so its near face stands at z = 6, ahead of the car.
  wall->transform()->SetPosition({0, 2, 7.f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({20, 6, 2});
  Steps(10);
  auto* ctrl = car->GetComponent<CarPhysicsController>();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(ctrl->DisassembleManager) << "found on the same object";
  auto* health = car->GetComponent<CarHealth>();
  auto* dent = car->GetComponent<VehicleDamageForRCC>();
  float before = health->CarHp();
  int events = 0;
  ctrl->onImpact.Add([&] { ++events; });
  // 80 km/h is about 22.2 m/s toward the wall.
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 80.f / 3.6f});
  Steps(40);
  EXPECT_GE(events, 1);
  EXPECT_LT(health->CarHp(), before);
  EXPECT_GT(dent->meshDamage(), 0.f);
  auto& parts = ctrl->DisassembleManager->parts;
  ASSERT_TRUE(parts.frontBamper);
  // The front took the hit, so its bumper must have lost more than the rear one; comparing the two
  // needs no exact damage figure.
  EXPECT_LT(parts.frontBamper->part_health, parts.backBamper->part_health);
}

}  // namespace
