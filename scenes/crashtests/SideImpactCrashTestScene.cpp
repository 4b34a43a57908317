// Test 5: a target car of the player's model stands across the track; the car hits its side.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/new2/HeadOnWallPreImpactTrigger.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/FamilyWiring.h"

namespace scenes::crashtests {

namespace {
constexpr float kTargetZ = 190.f;
}

// The standing target cars of the side tests, switched off until the container picks one.
engine::GameObject* TargetCars(const std::vector<engine::Vector3>& at) {
  engine::GameObject* holder = engine::GameObject::Create("FinishCarContainer");
  auto* fc = holder->AddComponent<finishCarContainer>();
  for (size_t i = 0; i < at.size(); ++i) {
    CarPhysicsController* t = Car(kCarModel, at[i], 90.f, false);
    t->gameObject()->transform()->SetParent(holder->transform(), true);
    t->gameObject()->SetActive(false);
    fc->cars.emplace_back(t->gameObject());
  }
  return holder;
}

void BuildSideImpactCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();
  TargetCars({{0, 1.f, kTargetZ}});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  Block("Backstop", {0, 3, kTargetZ + 30.f}, {30, 6, 4}, "wall");
  auto* c = engine::GameObject::Create("GameController")->AddComponent<SideImpactGameController>();
  WireFamily(c, ui, cams);
}

}  // namespace scenes::crashtests
