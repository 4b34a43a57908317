/*
 * Keeps a table of living cars by owner and works out this device's place from its size. Deaths
 * and departures shrink the table, and CheckVictory then looks for an end: the local car wrecked,
 * or one car left. A lost connection ends the match by its own path. Each path sets _isGameEnded
 * before the end event fires, so the first result stands.
 */
#include "game/multiplayer/match/MultiplayerDerbyGameMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkedView.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/multiplayer/match/CarStateSync.h"
#include "game/services/AnalyticsEventer.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"

using MPC = MultiplayerPartyController;

namespace {
// The owner of a car, also after a derby wreck took its networked view.
int OwnerOf(const engine::Component* car) {
  if (auto* v = car->GetComponent<engine::net::NetworkedView>()) return v->ownerActorNumber;
  if (auto* s = car->GetComponent<CarStateSync>()) return s->ownerActor();
  return -1;
}
}  // namespace

void MultiplayerDerbyGameMode::Start() {
  if (MPC::ModeInMultiplayer != MPC::MultiplayerMode::Derby) {
    engine::Destroy(this);
    return;
  }
  // The room callbacks and CheckVictory return while this is false, so a component being removed
  // in another mode never produces a result.
  _started = true;
  AnalyticsEventer::AddLog("Start_Online_Derby");
  _isGameEnded = false;
  _alivePlayerCars.clear();
  const engine::net::Room* room = Client().CurrentRoom();
  InGamePlayers = room ? room->maxPlayers : 0;
  // Starts as last place, 4 in a room for 4, until an ending sets the real one.
  PlayerPlace = InGamePlayers;

  allVehiclesRaw.clear();
  const auto& registered = engine::CarSceneManager::allVehicles();
  // The registered list is used only when its size equals the room's player limit. With 3 cars
  // registered in a room for 4, the scene is searched instead.
  if (static_cast<int>(registered.size()) == InGamePlayers) {
    for (const auto& car : registered) {
      if (auto* c = dynamic_cast<CarPhysicsController*>(car.get())) allVehiclesRaw.emplace_back(c);
    }
  } else {
    for (auto* c : engine::FindObjectsOfType<CarPhysicsController>()) allVehiclesRaw.emplace_back(c);
  }
  for (auto& car : allVehiclesRaw) {
    if (!car) continue;
    if (auto* health = car->GetComponent<CarHealth>()) Track(OwnerOf(car.get()), health);
  }
  ShowLabel();
  if (MultiplayerSpawners* spawner = MultiplayerSpawners::Instance()) {
    _currentPlayerHealth = spawner->PlayerCarHealth;
    if (spawner->PlayerController) spawner->PlayerController->canControl = false;  // the countdown frees it
  }
}

// If the actor already has an entry, its old handler is removed before the entry is overwritten.
// Otherwise the id would be lost and the handler could no longer be taken off.
void MultiplayerDerbyGameMode::Track(int actor, CarHealth* health) {
  engine::Ref<MultiplayerDerbyGameMode> self = this;
  Tracked t;
  t.health = health;
  t.deathHandler = health->OnCarDead.Add(this, [self] {
    if (self) self->UpdateStatus();
  });
  if (auto it = _alivePlayerCars.find(actor); it != _alivePlayerCars.end()) Untrack(it->second);
  _alivePlayerCars[actor] = t;
}

void MultiplayerDerbyGameMode::Untrack(Tracked& t) {
  if (t.health) t.health->OnCarDead.Remove(t.deathHandler);
  t.deathHandler = 0;
}

void MultiplayerDerbyGameMode::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  for (auto& [actor, t] : _alivePlayerCars) Untrack(t);
}

// The death event does not say which car died, so the whole table is swept for missing or wrecked
// ones. The sweep must come before CheckVictory, which reads places from the table's size: with 4
// alive and the local car wrecked, 3 remain and the place is 3 + 1 = 4.
void MultiplayerDerbyGameMode::UpdateStatus() {
  for (auto it = _alivePlayerCars.begin(); it != _alivePlayerCars.end();) {
    if (!it->second.health || it->second.health->IsCarWrecked()) {
      Untrack(it->second);
      it = _alivePlayerCars.erase(it);
    } else {
      ++it;
    }
  }
  ShowLabel();
  CheckVictory();
}

// Builds the table anew from the car list, leaving out wrecks. The old handlers come off first, so
// no car ends up reporting its death twice.
void MultiplayerDerbyGameMode::RebuildTable() {
  for (auto& [actor, t] : _alivePlayerCars) Untrack(t);
  _alivePlayerCars.clear();
  for (auto& car : allVehiclesRaw) {
    if (!car) continue;
    auto* health = car->GetComponent<CarHealth>();
    if (health && !health->IsCarWrecked()) Track(OwnerOf(car.get()), health);
  }
  ShowLabel();
  CheckVictory();
}

engine::Routine MultiplayerDerbyGameMode::RebuildLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  RebuildTable();
}

void MultiplayerDerbyGameMode::ShowLabel() {
  if (alivePlayerCount) alivePlayerCount->SetText(std::to_string(AlivePlayersCount()) + " / " + std::to_string(InGamePlayers));
}

void MultiplayerDerbyGameMode::CheckVictory() {
  if (_isGameEnded || !_started) return;
  // The spawner may have had no car health to give in Start, so the local car is then found by the
  // ownership of its view.
  if (!_currentPlayerHealth) {
    for (auto& car : allVehiclesRaw) {
      auto* v = car ? car->GetComponent<engine::net::NetworkedView>() : nullptr;
      if (!v || !v->IsMine()) continue;
      _currentPlayerHealth = car->GetComponent<CarHealth>();
      if (!_currentPlayerHealth) {
        engine::Debug::LogError("Missing component!");
        return;
      }
    }
  }
  // Tested before the last-survivor rule: when the local car is wrecked with one rival left, the
  // table holds 1 entry, and the other order would give this device first place instead of second.
  if (_currentPlayerHealth && _currentPlayerHealth->IsCarWrecked()) {
    PlayerPlace = AlivePlayersCount() + 1;
    // Set before the two-second wait, so wrecks and departures during it no longer change the
    // place.
    _isGameEnded = true;
    StartCoroutine(EndLater(2.f));
    return;
  }
  if (AlivePlayersCount() == 1) {
    PlayerPlace = 1;
    _isGameEnded = true;
    onDerbyEnded.Invoke();
  }
}

engine::Routine MultiplayerDerbyGameMode::EndLater(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  onDerbyEnded.Invoke();
}

void MultiplayerDerbyGameMode::OnPlayerLeftRoom(const engine::net::Player& player) {
  if (_isGameEnded || !_started) return;
  std::erase_if(allVehiclesRaw, [](const auto& c) { return !c; });
  auto it = _alivePlayerCars.find(player.actorNumber);
  if (it == _alivePlayerCars.end()) {
    // Its car was already wrecked (or never came): count again from the cars themselves.
    StartCoroutine(RebuildLater(0.2f));
    return;
  }
  Untrack(it->second);
  // The sweep in UpdateStatus keeps any car that still exists unwrecked, so the leaver's entry has
  // to be erased here by hand.
  _alivePlayerCars.erase(it);
  UpdateStatus();
}

void MultiplayerDerbyGameMode::OnApplicationPause(bool paused) {
  // Notes the place as the app goes to the background, for use if the connection is then lost.
  if (paused && _started && !_isGameEnded) _disconnectedPlayerPlace = AlivePlayersCount();
}

void MultiplayerDerbyGameMode::OnDisconnected(engine::net::DisconnectCause) {
  if (_isGameEnded || !_started) return;
  // -1 means no pause was noted, and the present count is used. With 3 cars alive, the own one
  // included, dropping out gives place 3.
  PlayerPlace = _disconnectedPlayerPlace != -1 ? _disconnectedPlayerPlace : AlivePlayersCount();
  _isGameEnded = true;
  onDerbyEnded.Invoke();
}
