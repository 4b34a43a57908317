// Test 5: a target car of the player's model stands across the track; the car hits its side.
#include "game/crashtests/new1/ImpactTrigger.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/LevelKit.h"
#include "scenes/crashtests/TargetCars.h"

namespace scenes::crashtests {

namespace {
constexpr float kTargetZ = 190.f;
}

void BuildSideImpactCrashTest() {
  Level level = BuildLevel();
  TargetCars({{0, 1.f, kTargetZ}}, {});
  TriggerBox("ImpactTrigger", {0, 2, kTargetZ - 4.f}, {14, 4, 1})->AddComponent<ImpactTrigger>();
  Block("Backstop", {0, 3, kTargetZ + 30.f}, {30, 6, 4}, "wall");
  Wire(Controller<SideImpactGameController>(), level);
}

}  // namespace scenes::crashtests
