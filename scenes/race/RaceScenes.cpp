/*
 * Registers the road pieces as prefabs and a builder for the race scene. When the scene opens, the
 * builder fills the map generator with loaded prefabs, two empty path containers and the reward
 * tables, then lays the grid and the round frame.
 */
#include "scenes/race/RaceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/CarAIController.h"
#include "engine/vehicle/secondpackage/AIPath.h"
#include "game/modes/FallCarsMapGenerator.h"
#include "scenes/race/LevelFrame.h"
#include "scenes/race/RoadPieces.h"

using engine::GameObject;

namespace scenes::race {

namespace {

// The grid on the start piece (x 100..300), facing down the road (-x): the player in front.
const Spawn kPlayer{{240, 0.6f, 0}, -90.f};
// Behind means larger x here: the pair at 252 stands 12 units behind the player, 3.5 to either
// side of the middle line, and the last car 24 behind.
const std::vector<Spawn> kBots{{{252, 0.6f, -3.5f}, -90.f}, {{252, 0.6f, 3.5f}, -90.f}, {{264, 0.6f, 0}, -90.f}};

std::shared_ptr<const engine::Prefab> Piece(const std::string& name) { return engine::Resources::Load<engine::Prefab>(name); }

void Build(engine::Scene&) {
  GameObject* g = GameObject::Create("FallCarsMapGenerator");
  auto* race = g->AddComponent<FallCarsMapGenerator>();
  for (const auto& name : MiddlePieces()) race->prefabs.push_back(Piece(name));
  race->startPrefab = Piece(kStartPiece);
  race->finishPrefab = Piece(kFinishPiece);
  race->aiPath = GameObject::Create("AIPath")->AddComponent<engine::secondpackage::AIPath>();
  race->RCCwps = GameObject::Create("Waypoints")->AddComponent<engine::CarWaypointsContainer>();
  race->placeRewards = {100, 50, 25, 10};
  race->placeGolds = {3, 1, 0, 0};
  race->distance.assign(FallCarsMapGenerator::kRacers, 0.f);
  LevelFrame(kPlayer, kBots);
}

}  // namespace

void Register() {
  // Build loads the pieces by name, so they are registered before the scene can be opened.
  RegisterRoadPieces();
  engine::SceneManager::Register(kSceneName, Build);
}

}  // namespace scenes::race
