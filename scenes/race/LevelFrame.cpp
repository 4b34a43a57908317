#include "scenes/race/LevelFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/ui/Image.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/InGameManager.h"
#include "game/profile/InGameCurrency.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "scenes/arena/ArenaHud.h"
#include "scenes/carmodels/CarModels.h"

using engine::GameObject;
using engine::Quaternion;

namespace scenes::race {

namespace {
engine::Transform* Point(GameObject* parent, const char* name, const Spawn& s) {
  GameObject* p = GameObject::Create(name, parent->transform());
  p->transform()->SetPositionAndRotation(s.at, Quaternion::Euler(0, s.yaw, 0));
  return p->transform();
}
}  // namespace

void LevelFrame(const Spawn& player, const std::vector<Spawn>& bots) {
  GameObject* points = GameObject::Create("SpawnPoints");
  auto* proxy = points->AddComponent<SpawnPointProxy>();
  proxy->playerSpawnPosition.emplace_back(Point(points, "PlayerSpawn", player));
  for (const Spawn& b : bots) proxy->botSpawnPosition.emplace_back(Point(points, "BotSpawn", b));

  GameObject::Create("InGameCurrency")->AddComponent<InGameCurrency>();
  GameObject::Create("InGameManager")->AddComponent<InGameManager>();
  if (!bots.empty()) {
    GameObject* spawnerObject = GameObject::Create("BotSpawner");
    spawnerObject->SetActive(false);  // its creation step reads the candidate list set below
    auto* botSpawner = spawnerObject->AddComponent<BotSpawner>();
    botSpawner->SpawnPoints = proxy->GetSpawnPosition(SpawnPositionType::Bots);
    botSpawner->botCount = static_cast<int>(bots.size());
    botSpawner->botCarsPrefabsIndexes.assign(carmodels::Specs().size(), 0);
    spawnerObject->SetActive(true);
  }
  scenes::arena::ArenaHud hud = scenes::arena::BuildArenaHud();
  // The loading cover stands over the HUD for the race's first second: it takes the taps meant for
  // the buttons under it too.
  if (engine::GameObject* cover = hud.gui->loadingScreen.get()) {
    auto* blocker = cover->AddComponent<engine::Image>();
    blocker->color = engine::Color{0, 0, 0, 0};
  }

  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* cam = GameObject::Create("MainCamera", rig->transform());
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  auto* chase = rig->AddComponent<VehicleCameraController>();

  // The car spawner places its car when it is created: its spawn points and camera come first.
  GameObject* spawner = GameObject::Create("RCCGameController");
  spawner->SetActive(false);
  auto* rcc = spawner->AddComponent<RCCGameController>();
  rcc->SpawnPositions = proxy->GetSpawnPosition(SpawnPositionType::SinglePlayer);
  rcc->cameraController = chase;
  spawner->SetActive(true);
}

}  // namespace scenes::race
