// Test 7: two target cars stand side by side across the track.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/FamilyWiring.h"

namespace scenes::crashtests {

engine::GameObject* TargetCars(const std::vector<engine::Vector3>& at, const std::vector<engine::Vector3>& scenery);

namespace {
constexpr float kTargetZ = 190.f;
}

void BuildSideImpact2CarsCrashTest() {
  Ground();
  CarPhysicsController* car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  Cameras cams = MakeCameras(car);
  LoaderAndContainer(car);
  LevelCanvas ui = MakeLevelCanvas();
  // The target named like the player's car, and a second car standing right behind it.
  TargetCars({{0, 1.f, kTargetZ}}, {{0, 1.f, kTargetZ + 2.5f}});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  Block("Backstop", {0, 3, kTargetZ + 30.f}, {30, 6, 4}, "wall");
  auto* c = engine::GameObject::Create("GameController")->AddComponent<SideImpact2CarsGameController>();
  WireFamily(c, ui, cams);
}

}  // namespace scenes::crashtests
