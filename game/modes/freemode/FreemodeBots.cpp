/*
 * Sets up the computer cars when a scene starts and steers them afterwards. The containers take
 * cars already placed below them, match them by object name against the player's or stored car,
 * then switch them on, hide them or strip their hit points. FreemodeBotsContainer keeps its picks
 * in ActiveBots, which its endless BotMind routine re-reads on each round to hand out roles. The
 * checkpoint guide is separate: StartCP comes first, NextCP advances currCP, and the arrow reads
 * currCP through the shared Instance.
 */
#include "game/modes/freemode/FreemodeBots.h"

#include <algorithm>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/missions_checkpoints/PlayerCar.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/disassemblecars/ExplosionTrigger.h"
#include "game/vehicle/health_damage/CarHealth.h"

std::string StoredCarName() { return engine::PlayerPrefs::GetString("carName", ""); }

namespace {

// Destroys the whole CarHealth component instead of raising its value; a car without one is left
// as it is.
void RemoveHitPoints(engine::GameObject* car) {
  if (auto* hp = car->GetComponent<CarHealth>()) engine::Destroy(hp);
}

}  // namespace

void FreemodeBotsContainer::Start() {
  const std::string playerCar = GameData::PlayerCar();
  std::vector<CarPhysicsController*> free;
  for (CarPhysicsController* c : GetComponentsInChildren<CarPhysicsController>(true)) {
    // Only inactive cars count as free, so one that is already driving in the scene is never moved
    // to a spawn point.
    if (c->gameObject()->name() != playerCar && !c->gameObject()->activeSelf()) free.push_back(c);
  }
  // Scene data that asks for more bots than cars or spawn points gets as many as there are.
  const int wanted = std::max(0, BotsCount);
  // The smallest of the three limits wins: 5 bots wanted with 8 free cars and 3 spawn points gives
  // 3, and the warning below reports both numbers.
  const int count = std::min({wanted, static_cast<int>(free.size()), static_cast<int>(SpawnPoints.size())});
  if (count < wanted) {
    engine::Debug::LogWarning("[FreemodeBotsContainer] " + std::to_string(wanted) + " bots asked for, " +
                              std::to_string(count) + " placed");
  }
  for (int k = 0; k < count; ++k) {
    // The upper bound is exclusive, so the pick is a valid index. Erasing the pick keeps one car
    // from being placed twice, and count never exceeds free.size(), so the list cannot run out.
    const int pick = engine::Random::Range(0, static_cast<int>(free.size()));
    CarPhysicsController* bot = free[static_cast<size_t>(pick)];
    free.erase(free.begin() + pick);
    engine::GameObject* g = bot->gameObject();
    g->SetActive(true);
    // Cars are drawn at random but spawn points are used in list order. An empty spawn entry
    // leaves its bot active where the scene had it.
    if (engine::Transform* at = SpawnPoints[static_cast<size_t>(k)].get()) {
      g->transform()->SetPositionAndRotation(at->position(), at->rotation());
    }
    bot->StartEngine(true);
    if (auto* hp = g->GetComponent<CarHealth>()) hp->EnableWreck = false;
    ActiveBots.emplace_back(bot);
  }
  StartCoroutine(BotMind());
}

engine::Routine FreemodeBotsContainer::BotMind() {
  for (;;) {
    // Rebuilt every round because a bot may have been destroyed since the last one; dead
    // references and cars without an AI are skipped.
    std::vector<engine::CarAIController*> drivers;
    for (auto& bot : ActiveBots) {
      auto* ai = bot ? bot->GetComponent<engine::CarAIController>() : nullptr;
      if (!ai) continue;
      // Everyone goes back to the waypoints first, which ends the previous chase, so at most one
      // driver is chasing after the draw below. The same bot may be drawn twice running.
      ai->navigatorType = engine::CarAIController::AIType::FollowWaypoints;
      ai->waypointsContainer = waypointsContainer;
      drivers.push_back(ai);
    }
    // Without a player car there is nobody to chase, so all bots roam until the next round, 120
    // seconds later.
    if (freemode::ContainerCar() && !drivers.empty()) {
      auto* chaser = drivers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(drivers.size())))];
      chaser->navigatorType = engine::CarAIController::AIType::ChaseTarget;
      chaser->detectorRadius = kChaseDetectorRadius;
    }
    co_await engine::WaitForSeconds{kChaseSeconds};
  }
}

void CityBotsContainer::Start() {
  const std::string hidden = StoredCarName();
  // Passing false leaves out inactive cars, so traffic switched off in the scene stays off.
  for (CarPhysicsController* c : GetComponentsInChildren<CarPhysicsController>(false)) {
    c->StartEngine(true);
    RemoveHitPoints(c->gameObject());
    if (!hidden.empty() && c->gameObject()->name() == hidden) c->gameObject()->SetActive(false);
  }
}

void ExplodeCarsContainer::Start() {
  const std::string parked = StoredCarName();
  if (parked.empty()) return;
  // Inactive cars are searched too, since the parked car may be switched off until this point.
  for (CarPhysicsController* c : GetComponentsInChildren<CarPhysicsController>(true)) {
    engine::GameObject* g = c->gameObject();
    if (g->name() != parked) continue;
    g->SetActive(true);
    c->canControl = false;
    if (auto* body = g->GetComponent<engine::Rigidbody>()) body->SetMass(kParkedMass);
    RemoveHitPoints(g);
    // Added only when missing, so a car that already carries the trigger from the scene does not
    // get a second one.
    if (!g->GetComponent<ExplosionTrigger>()) g->AddComponent<ExplosionTrigger>();
  }
}

// Takes the first car in list order whose name differs from the stored one. With stored "A" and
// cars A, B, C, it activates B and never looks at C. The AI stays disabled until EnableBot is
// called, although the engine already runs.
void BotLoader::Start() {
  const std::string stored = StoredCarName();
  for (auto& car : cars) {
    if (!car) continue;
    RemoveHitPoints(car.get());
    if (car->name() != stored) {
      currCar = car;
      car->SetActive(true);
      break;
    }
  }
  if (!currCar) {
    engine::Debug::LogWarning("[BotLoader] no car other than the stored one to load");
    return;
  }
  if (auto* ai = currCar->GetComponent<engine::CarAIController>()) ai->SetEnabled(false);
  if (auto* car = currCar->GetComponent<CarPhysicsController>()) car->StartEngine(true);
}

void BotLoader::EnableBot() {
  if (!currCar) return;
  if (auto* ai = currCar->GetComponent<engine::CarAIController>()) ai->SetEnabled(true);
}

void CPController::Awake() {
  Instance = this;
  if (MissionTextBack) MissionTextBack->SetActive(false);
}

void CPController::StartCP() {
  if (CheckPoints.empty() || !CheckPoints.front()) return;
  CPCounter = 0;
  currCP = CheckPoints.front();
  currCP->gameObject()->SetActive(true);
  engine::Debug::Log(currCP->gameObject()->name());
  if (MissionTextBack) MissionTextBack->SetActive(true);
  if (missionText) missionText->SetText("exit the garage");
}

void CPController::NextCP() {
  // With 3 checkpoints and CPCounter at 2, 2 + 1 >= 3 returns here, so the last checkpoint stays
  // active and the text does not change.
  if (CPCounter + 1 >= static_cast<int>(CheckPoints.size())) return;  // past the last checkpoint: stay
  if (MissionTextBack) {
    if (auto* anim = MissionTextBack->GetComponent<engine::Animator>()) anim->SetTrigger("MissionChange");
  }
  if (missionText) missionText->SetText("drive to the checkpoint");
  if (currCP) currCP->gameObject()->SetActive(false);
  ++CPCounter;
  currCP = CheckPoints[static_cast<size_t>(CPCounter)];
  if (currCP) currCP->gameObject()->SetActive(true);
}

void ArrowScript::LateUpdate() {
  CPController* guide = CPController::Instance.get();
  if (!guide || !guide->currCP) return;
  const engine::Vector3 to = guide->currCP->position() - transform()->position();
  // LookRotation needs a direction, so the arrow keeps its last rotation when it is within about
  // 0.0001 units of the checkpoint.
  if (to.sqrMagnitude() > 1e-8f) transform()->SetRotation(engine::Quaternion::LookRotation(to));
}

void PlayerTriggerEvent::OnTriggerEnter(engine::Collider* other) {
  if ((once && fired_) || !freemode::IsPlayerCollider(other)) return;
  // Set before the actions run, so an action that causes another enter event cannot start a
  // one-time list again.
  fired_ = true;
  for (auto& act : onPlayerEnter) {
    if (act) act();
  }
}
