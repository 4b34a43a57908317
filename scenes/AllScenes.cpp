#include "scenes/AllScenes.h"

#include "engine/core/Loop.h"
#include "game/foundation/utils/Dispatcher.h"
#include "engine/services/AdsScriptCommands.h"
#include "engine/ui/UiScriptCommands.h"
#include "scenes/carmodels/ArenaTestScene.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/foundationdemo/FoundationDemoScene.h"
#include "scenes/ProjectLayers.h"
#include "scenes/rampjump/RampJumpScenes.h"

namespace scenes {

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Loop::AddStartupHook([] { Dispatcher::Initialize(); });
  engine::RegisterUiScriptCommands();
  engine::RegisterAdsScriptCommands();
  RegisterLayers();
  cars::RegisterCarResources();
  carmodels::RegisterCarModels();
  demo::Register();
  foundationdemo::Register();
  crashtests::Register();
  rampjump::Register();
  carmodels::RegisterArenaTestScene();
}

const char* FirstScene() { return crashtests::kFirstScene; }

}  // namespace scenes
