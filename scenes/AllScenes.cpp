#include "scenes/AllScenes.h"

#include "engine/core/Loop.h"
#include "game/foundation/utils/Dispatcher.h"
#include "game/foundation/utils/GameTexts.h"
#include "engine/ui/UiScriptCommands.h"
#include "scenes/carmodels/ArenaTestScene.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/foundationdemo/FoundationDemoScene.h"
#include "scenes/ProjectLayers.h"
#include "scenes/rampjump/RampJumpScenes.h"
#include "scenes/vortelk/VortelkScenes.h"

namespace scenes {

void RegisterAll() {
  // Startup hooks outlive resets of the runtime; everything else registers again by name.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::Loop::AddStartupHook([] { Dispatcher::Initialize(); });
  }
  InstallGameTexts();
  engine::RegisterUiScriptCommands();
  RegisterLayers();
  cars::RegisterCarResources();
  carmodels::RegisterCarModels();
  demo::Register();
  foundationdemo::Register();
  crashtests::Register();
  rampjump::Register();
  vortelk::Register();
  carmodels::RegisterArenaTestScene();
}

const char* FirstScene() { return crashtests::kFirstScene; }

}  // namespace scenes
