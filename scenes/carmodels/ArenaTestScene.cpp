/*
 * Assembles a flat level in code and registers its builder with the scene manager, together with
 * the car models. Build works from the ground and the spawn points through the two managers, the
 * camera rig and the touch panel to the car spawner. The spawner comes after the others because it
 * is handed the proxy's spawn positions and the camera controller, which must exist by then.
 */
#include "scenes/carmodels/ArenaTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "game/modes/DerbyManager.h"
#include "game/modes/InGameManager.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/gamemode/RCCGameController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/carmodels/CarModels.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::carmodels {

namespace {

constexpr float kGroundSize = 1000.f;

CarTouchControl* Control(GameObject* panel, const char* name) {
  return GameObject::Create(name, panel->transform())->AddComponent<CarTouchControl>();
}

void Build(engine::Scene&) {
  GameObject* ground = GameObject::Create("Ground");
  ground->SetTag("Plane");
  // The box is 1 unit thick and centred at y = -0.5, so its top face lies at y = 0 and the spawn
  // points hang 0.6 above it.
  ground->transform()->SetPosition({0.f, -0.5f, 0.f});
  ground->AddComponent<engine::BoxCollider>()->SetSize({kGroundSize, 1.f, kGroundSize});

  GameObject* points = GameObject::Create("SpawnPoints");
  auto* proxy = points->AddComponent<SpawnPointProxy>();
  for (float x : ArenaTestLayout::kSpawnX) {
    GameObject* p = GameObject::Create("PlayerSpawn", points->transform());
    p->transform()->SetPosition({x, ArenaTestLayout::kSpawnHeight, ArenaTestLayout::kSpawnZ});
    proxy->playerSpawnPosition.emplace_back(p->transform());
  }

  GameObject::Create("InGameManager")->AddComponent<InGameManager>();
  GameObject::Create("DerbyManager")->AddComponent<DerbyManager>();

  // The controller sits on the rig and the camera is the rig's child, so moving the rig carries
  // the camera with it.
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject::Create("MainCamera", rig->transform())->AddComponent<engine::Camera>();
  auto* chase = rig->AddComponent<VehicleCameraController>();

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* panel = GameObject::Create("MobileButtons", canvas->transform());
  auto* buttons = panel->AddComponent<MobileButtons>();
  buttons->gasButton = Control(panel, "Gas");
  buttons->gradualGasButton = Control(panel, "GradualGas");
  buttons->brakeButton = Control(panel, "Brake");
  buttons->leftButton = Control(panel, "Left");
  buttons->rightButton = Control(panel, "Right");
  buttons->handbrakeButton = Control(panel, "Handbrake");
  buttons->NOSButton = Control(panel, "NOS");

  GameObject* spawner = GameObject::Create("RCCGameController");
  auto* rcc = spawner->AddComponent<RCCGameController>();
  // Ask the proxy only after the loop above has filled its list: asked earlier, it would not yet
  // hold the two player points.
  rcc->SpawnPositions = proxy->GetSpawnPosition(SpawnPositionType::SinglePlayer);
  rcc->cameraController = chase;
  appflow::AddBackToMenu();
}

}  // namespace

void RegisterArenaTestScene() {
  RegisterCarModels();
  engine::SceneManager::Register(kArenaTestScene, Build);
}

}  // namespace scenes::carmodels
