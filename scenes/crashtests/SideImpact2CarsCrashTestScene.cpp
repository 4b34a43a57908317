// Test 7: two target cars stand side by side across the track.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"
#include "scenes/crashtests/TargetCars.h"

namespace scenes::crashtests {

namespace {
constexpr float kTargetZ = 190.f;
}

void BuildSideImpact2CarsCrashTest() {
  Level level = BuildLevel();
  // The target named like the player's car, and a second car standing right behind it.
  TargetCars({{0, 1.f, kTargetZ}}, {{0, 1.f, kTargetZ + 2.5f}});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  Block("Backstop", {0, 3, kTargetZ + 30.f}, {30, 6, 4}, "wall");
  Wire(Controller<SideImpact2CarsGameController>(), level);
}

}  // namespace scenes::crashtests
