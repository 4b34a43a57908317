#include "game/modes/FallCarsMapGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "game/modes/PlayerScript.h"
#include "game/modes/race/RoadPieces.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/gamemode/RCCGameController.h"

using namespace engine;

void FallCarsMapGenerator::Init() {
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) {
    Rigidbody* body = car->rigid.get();
    players.emplace_back(body);
    car->gameObject()->AddComponent<PlayerScript>();
    player = body;
  });
  isGame = false;
  start = Place(startPrefab, kPieceSpacing, "start");
  if (prefabs.empty()) {
    Debug::LogError("[FallCarsMapGenerator] no road pieces to build the road from");
  } else {
    for (int i = 0; i < kMiddlePieces; ++i) {
      const auto& piece = prefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(prefabs.size())))];
      if (FallCarsRoadPeace* p = Place(piece, -kPieceSpacing * static_cast<float>(i), "middle")) roads.emplace_back(p);
    }
  }
  finish = Place(finishPrefab, -kPieceSpacing * kMiddlePieces, "finish");
}

FallCarsRoadPeace* FallCarsMapGenerator::Place(const std::shared_ptr<const Prefab>& piece, float x, const char* what) {
  if (!piece) {
    Debug::LogError(std::string("[FallCarsMapGenerator] no ") + what + " piece");
    return nullptr;
  }
  GameObject* g = Instantiate(piece, Vector3{x, 0.f, 0.f}, Quaternion::identity);
  auto* road = g->GetComponent<FallCarsRoadPeace>();
  if (!road) Debug::LogError("[FallCarsMapGenerator] " + g->name() + " is not a road piece");
  return road;
}

void FallCarsMapGenerator::GeneratePath() {
  wd.leftOvertakeZone = 1.f;
  wd.rightOvertakeZone = 1.f;
  wd.speedLimit = 150.f;
  if (!aiPath) {
    Debug::LogError("[FallCarsMapGenerator] no AI path to lay the road's path on");
    return;
  }
  aiPath->waypoints.clear();
  auto add = [this](FallCarsRoadPeace* piece) {
    if (!piece) return;
    Transform* markers = piece->pathContainer.get();
    if (!markers) {
      Debug::LogError("[FallCarsMapGenerator] " + piece->gameObject()->name() + " has no path markers");
      return;
    }
    for (Transform* m : markers->children()) {
      auto w = wd;
      w.path = m;
      aiPath->waypoints.push_back(w);
    }
  };
  for (auto& r : roads) add(r.get());
  add(finish.get());
  aiPath->Init();
  if (!RCCwps) return;
  for (auto& w : aiPath->waypoints) {
    if (!w.path) continue;
    w.path->SetParent(RCCwps->transform(), true);
    RCCwps->waypoints.push_back(w.path);
  }
}

void FallCarsMapGenerator::Start() {
  GeneratePath();
  for (size_t i = 0; i < roads.size(); ++i) {
    RoadPeaceFall* road = roads[i] ? roads[i]->road.get() : nullptr;
    if (road && road->finish) road->finish->index = static_cast<int>(i);
  }
}

void FallCarsMapGenerator::StartGame() { isGame = true; }

void FallCarsMapGenerator::Update() {
  if (!isGame) return;
  timer += Time::deltaTime();
  CheckPlace();
}

void FallCarsMapGenerator::CheckPlace() {
  place = 1;
  FallCarsFinish* line = finish && finish->road ? finish->road->finish.get() : nullptr;
  if (!line) return;
  Vector3 goal = line->transform()->position();
  distance.assign(players.size(), 0.f);
  for (size_t i = 0; i < players.size(); ++i) {
    if (players[i]) distance[i] = (players[i]->position() - goal).sqrMagnitude();
  }
  for (size_t i = 1; i < players.size(); ++i) {
    if (players[i] && !players.empty() && distance[i] < distance[0]) ++place;
  }
}

int FallCarsMapGenerator::RewardAt(const std::vector<int>& table, int index, const char* name) const {
  if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
  Debug::LogError("[FallCarsMapGenerator] " + std::string(name) + " has no entry for place " + std::to_string(index + 1));
  return 0;
}

void FallCarsMapGenerator::Win() {
  if (!isGame) return;
  isGame = false;
  AnalyticsEventer::AddLog("1st_FallCars");
}

void FallCarsMapGenerator::Lose(bool isFall) {
  if (!isGame) return;
  isGame = false;
  AnalyticsEventer::AddLog(isFall ? std::string("4st_FallCars") : std::to_string(place) + "st_FallCars");
}
