// Test 5: a target car of the player's model stands across the track; the car hits its side.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/new2/HeadOnWallPreImpactTrigger.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/FamilyWiring.h"

namespace scenes::crashtests {

namespace {
constexpr float kTargetZ = 190.f;
}

// The standing target cars of the side tests, switched off until the container picks one.
// A standing twin of the player's car: a model without hit points (those would retag it "AI").
CarPhysicsController* Twin(const std::string& name, const engine::Vector3& at, engine::Transform* holder) {
  CarPhysicsController* t = Car(name, at, 90.f, false);
  if (auto* health = t->GetComponent<CarHealth>()) engine::Destroy(health);
  t->gameObject()->transform()->SetParent(holder, true);
  return t;
}

// `scenery` cars stand switched on under the container, so they count as walls too.
engine::GameObject* TargetCars(const std::vector<engine::Vector3>& at, const std::vector<engine::Vector3>& scenery) {
  engine::GameObject* holder = engine::GameObject::Create("FinishCarContainer");
  std::vector<engine::Ref<engine::GameObject>> models;
  for (const engine::Vector3& p : at) {
    CarPhysicsController* t = Twin(kCarModel, p, holder->transform());
    t->gameObject()->SetActive(false);
    models.emplace_back(t->gameObject());
  }
  for (const engine::Vector3& p : scenery) {
    Twin("StandingCar", p, holder->transform());
  }
  holder->AddComponent<finishCarContainer>()->cars = std::move(models);
  return holder;
}

void BuildSideImpactCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();
  TargetCars({{0, 1.f, kTargetZ}}, {});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  Block("Backstop", {0, 3, kTargetZ + 30.f}, {30, 6, 4}, "wall");
  auto* c = engine::GameObject::Create("GameController")->AddComponent<SideImpactGameController>();
  WireFamily(c, ui, cams);
}

}  // namespace scenes::crashtests
