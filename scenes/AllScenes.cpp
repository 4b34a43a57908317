/*
 * Joins the separate scene packages into one registry and names the entry scenes. RegisterAll
 * first installs what scenes rely on, such as texts, script commands, layers and car resources,
 * and then registers the scene groups in a fixed order, since build indices follow from it. A
 * separate lookup finds the play script stored in the source tree for a scene.
 */
#include "scenes/AllScenes.h"

#include <filesystem>

#include "engine/core/Loop.h"
#include "game/foundation/utils/Dispatcher.h"
#include "game/foundation/utils/GameTexts.h"
#include "engine/services/ServiceScriptCommands.h"
#include "engine/ui/UiScriptCommands.h"
#include "game/appflow/settings/PlatformBridges.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/arena/ArenaLocations.h"
#include "scenes/carmodels/ArenaTestScene.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/demo/DemoScene.h"
#include "scenes/foundationdemo/FoundationDemoScene.h"
#include "scenes/freemode/FreeModeScenes.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/ProjectLayers.h"
#include "scenes/online/OnlineScenes.h"
#include "scenes/race/RaceScenes.h"
#include "scenes/rampjump/RampJumpScenes.h"
#include "scenes/trials/TrialMaps.h"
#include "scenes/vortelk/VortelkScenes.h"
#include "scenes/walkin/WalkInKit.h"

namespace scenes {

void RegisterAll() {
  // Startup hooks outlive resets of the runtime; everything else registers again by name.
  static bool hooked = false;
  // RegisterAll may run again after a runtime reset. The flag keeps the hooks from being added
  // twice, which would run each of them twice at startup.
  if (!hooked) {
    hooked = true;
    engine::Loop::AddStartupHook([] { Dispatcher::Initialize(); });
    engine::Loop::AddStartupHook(InstallPlatformBridges);
  }
  InstallGameTexts();
  appflow::InstallChaseCameraDrag();
  engine::RegisterUiScriptCommands();
  engine::RegisterServiceScriptCommands();
  RegisterLayers();
  appflow::RegisterBoot();  // build scene 0
  cars::RegisterCarResources();
  carmodels::RegisterCarModels();
  demo::Register();
  foundationdemo::Register();
  crashtests::Register();
  walkin::Register();  // the walk-in garages the crash tests leave to
  garage::Register();  // "Garage", where the crash-test front end starts and returns
  rampjump::Register();
  vortelk::Register();
  carmodels::RegisterArenaTestScene();
  arena::Register();
  appflow::Register();
  menu::Register();  // "1_Select", right after the loading scene
  online::Register();
  race::Register();
  challenges::Register();
  freemode::Register();
  // Last: build indices of the scenes before stay as they were.
  trials::Register();
  walkin::RegisterLate();
}

const char* FirstScene() { return appflow::kArenaBoot; }

const char* CrashTestFrontEnd() { return appflow::kCrashTestBoot; }

// Returns the first file named after the scene that lies directly in a folder called "plays":
// "Garage" matches plays/Garage.play but not plays/old/Garage.play. The result is empty when
// nothing matches.
std::string ShippedPlayScript(const std::string& scene) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Errors go into ec instead of being thrown, so a missing source folder simply ends the search.
  for (auto it = fs::recursive_directory_iterator(fs::path(CRASHGAME_SOURCE_DIR) / "scenes", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.parent_path().filename() == "plays" && p.filename() == scene + ".play") return p.string();
  }
  return {};
}

}  // namespace scenes
