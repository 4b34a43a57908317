/*
 * Builds a road along the x axis, runs a race of up to four cars on it and pays the player by
 * place. Init places the pieces, and Start then lays the path before the computer cars are started
 * on it. StartGame adds those cars behind the player in `players` and sets `isGame`, which lets
 * Update keep the clock and the live place. Win or Lose ends the round and clears `isGame`, so the
 * first of them to arrive settles the result.
 */
#include "game/modes/FallCarsMapGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Random.h"
#include "game/modes/PlayerScript.h"
#include "game/modes/BotSpawner.h"
#include "game/modes/InGameGUI.h"
#include "game/modes/RoundReward.h"
#include "game/modes/race/FallCarsRaceEntry.h"
#include "game/modes/race/RoadPieces.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/gamemode/RCCGameController.h"

using namespace engine;

// With a spacing of 200 the start piece stands at x = 200, the three middle pieces at 0, -200 and
// -400, and the finish at -600. Each middle piece is drawn independently, so the same prefab can
// come up more than once.
void FallCarsMapGenerator::Init() {
  RCCGameController::playerCarStarted().Add(this, [this](CarPhysicsController* car) { AddPlayerCar(car->rigid.get()); });
  if (!GetComponent<FallCarsRaceEntry>()) gameObject()->AddComponent<FallCarsRaceEntry>();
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

// Logs and returns null for a missing prefab. A prefab without the road component is still left
// standing in the scene, but Init then keeps it out of `roads`, so it gets no waypoints and no
// finish index.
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

// Must run before StartGame: CheckPlace takes slot 0 of `players` for the player's car and
// measures the others against it.
void FallCarsMapGenerator::AddPlayerCar(Rigidbody* body) {
  if (!body) return;
  players.emplace_back(body);
  body->gameObject()->AddComponent<PlayerScript>();
  player = body;
}

// Collects the path markers of the middle pieces in road order, then those of the finish; the
// start piece adds none. `wd` serves as the template, so every waypoint gets the same overtaking
// zones and speed limit and differs in its marker.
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
  // Walks the collected waypoints rather than each container's children, because SetParent moves
  // the markers out of those containers.
  for (auto& w : aiPath->waypoints) {
    if (!w.path) continue;
    w.path->SetParent(RCCwps->transform(), true);
    RCCwps->waypoints.push_back(w.path);
  }
}

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void FallCarsMapGenerator::Start() {
  GeneratePath();
  if (BotSpawner* bots = BotSpawner::Instance()) bots->StartBotsFallCars();
  // Numbers the finish lines of the middle pieces from 0 in driving order. The closing finish
  // piece is not in `roads` and gets no number here.
  for (size_t i = 0; i < roads.size(); ++i) {
    RoadPeaceFall* road = roads[i] ? roads[i]->road.get() : nullptr;
    if (road && road->finish) road->finish->index = static_cast<int>(i);
  }
  gui = InGameGUI::Instance();
  if (InGameGUI* g = gui.get()) {
    Show(g->popupDerby, false);
    Show(g->popupFallcars, true);
  }
}

// Takes at most three computer cars, so with the player's car the race has four. Fewer are logged,
// and the race starts all the same.
void FallCarsMapGenerator::StartGame() {
  if (BotSpawner* spawner = BotSpawner::Instance()) {
    spawner->ActivateBots();
    const size_t n = spawner->bots.size();
    if (n < kRacers - 1) {
      Debug::LogError("[FallCarsMapGenerator] " + std::to_string(n) + " computer cars at the start, not " +
                      std::to_string(kRacers - 1));
    }
    for (size_t i = 0; i < n && i < kRacers - 1; ++i) players.push_back(spawner->bots[i]);
  }
  isGame = true;
}

void FallCarsMapGenerator::Update() {
  if (!isGame) return;
  timer += Time::deltaTime();
  CheckPlace();
  if (InGameGUI* g = gui.get(); g && g->txtFallcars) {
    g->txtFallcars->SetText(std::to_string(place) + "/" + std::to_string(players.size()));
  }
}

// Counts the cars nearer to the finish line than the player, starting from 1. Squared distances
// keep the same order without a root: with the player 150 away (22500) and the others at 100, 150
// and 200 (10000, 22500, 40000), only the first is ahead and the place is 2. A tie does not cost a
// place.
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
    // A car that no longer exists keeps the distance 0 from the assign above; the check on
    // `players[i]` stops it from counting as ahead.
    if (players[i] && !players.empty() && distance[i] < distance[0]) ++place;
  }
}

int FallCarsMapGenerator::RewardAt(const std::vector<int>& table, int index, const char* name) const {
  if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
  Debug::LogError("[FallCarsMapGenerator] " + std::string(name) + " has no entry for place " + std::to_string(index + 1));
  return 0;
}

// Pays the first table entry whatever `place` says at that moment. Without a HUD the reward is
// still paid, just with no labels to fill.
void FallCarsMapGenerator::Win() {
  if (!isGame) return;
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) {
    g->ShowWin();
    if (g->winTime) g->winTime->SetText(InGameGUI::ConvertTime(timer));
  }
  isGame = false;
  PayRoundReward("FallCarsMapGenerator", RewardAt(placeRewards, 0, "placeRewards"), RewardAt(placeGolds, 0, "placeGolds"),
                 false, g ? g->winCoins.get() : nullptr, g ? g->winGold.get() : nullptr, g ? g->winCoinsX2.get() : nullptr);
  AnalyticsEventer::AddLog("1st_FallCars");
}

void FallCarsMapGenerator::Lose(bool isFall) {
  if (!isGame) return;
  InGameGUI* g = gui.get() ? gui.get() : InGameGUI::Instance();
  if (g) {
    g->ShowLose();
    if (g->loseTime) g->loseTime->SetText(InGameGUI::ConvertTime(timer));
  }
  isGame = false;
  // Paid by the live place, also after a fall.
  PayRoundReward("FallCarsMapGenerator", RewardAt(placeRewards, place - 1, "placeRewards"),
                 RewardAt(placeGolds, place - 1, "placeGolds"), false, g ? g->loseCoins.get() : nullptr,
                 g ? g->loseGold.get() : nullptr, nullptr);
  // A fall is always reported as fourth, although the reward above follows the live place; any
  // other defeat reports that place, such as "2st_FallCars".
  AnalyticsEventer::AddLog(isFall ? std::string("4st_FallCars") : std::to_string(place) + "st_FallCars");
}
