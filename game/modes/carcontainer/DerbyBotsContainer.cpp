/*
 * Runs a derby round through flags shared by StartBots, a per-frame watch and an ending coroutine.
 * Start launches MainCycle once the scene is ready; StartBots resets the flags, fills the car
 * lists and subscribes to the player's death. MainCycle compares the wrecks with BotsCount to find
 * a win, while the death handler reports a loss. Both end in GameOver, where _gameOverStarted lets
 * just the first one through.
 */
#include "game/modes/carcontainer/DerbyBotsContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/CarAIController.h"
#include "game/appflow/SceneLoader2.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/crashpanels/GameOverPanel.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/SpawnPointProxy.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {
// The derby trial the session asks for, or none.
const DerbyTrialData* RequestedTrial() {
  SessionData* session = SessionData::Instance.get();
  if (!session || !session->IsStartDerbyTrial) return nullptr;
  const int index = session->DerbyTrial2StartIndex;
  // Valid indices run from 0 to size - 1; any other is logged and the round falls back to a
  // free-for-all.
  if (index < 0 || index >= static_cast<int>(session->derbyTrialDatas.size())) {
    engine::Debug::LogWarning("[DerbyBotsContainer] no derby trial " + std::to_string(index));
    return nullptr;
  }
  return &session->derbyTrialDatas[static_cast<size_t>(index)];
}
}  // namespace

void DerbyBotsContainer::Awake() {
  if (DerbyBotsContainer* old = Instance.get(); old && old != this) engine::Destroy(old);
  Instance = this;
  transform()->SetParent(nullptr, true);
  _spawnPoints.clear();
  if (SpawnPointProxy* proxy = SpawnPointProxy::Instance()) {
    for (const auto& point : proxy->GetSpawnPosition(SpawnPositionType::Bots)) {
      if (point) _spawnPoints.push_back(point);
    }
  }
  // Replaces the member's initial 3, so a free-for-all asks for two cars unless the count is
  // changed before StartBots.
  BotsCount = 2;
}

void DerbyBotsContainer::Start() {
  _gameInProgress = false;
  // The round's cycle starts once the scene counts as ready (at once where no newer loader runs).
  engine::Ref<DerbyBotsContainer> self(this);
  auto begin = [self] {
    // The loader may call this later, so both the object's existence and its active state are
    // checked at that moment.
    if (self && self->isActiveAndEnabled()) self->StartCoroutine("MainCycle", self->MainCycle());
  };
  if (SceneLoader2* loader = SceneLoader2::Instance()) loader->AddOnSceneReadyCallback(begin, this);
  else begin();
}

void DerbyBotsContainer::OnDestroy() {
  if (watchedPlayer_ && playerDeathHandler_) watchedPlayer_->OnCarDead.Remove(playerDeathHandler_);
  if (Instance.get() == this) Instance = nullptr;
}

void DerbyBotsContainer::StartBots() {
  _allBotsCrashed = false;
  _gameOverStarted = false;
  _gameInProgress = true;
  time = 0.f;
  botsCrashed = 0;
  std::vector<std::string> names;
  if (const DerbyTrialData* trial = RequestedTrial()) {
    names = trial->DerbyTrialBotNames;
    BotsCount = static_cast<int>(names.size());
  } else {
    for (int i = 0; i < BotsCount && !freeForAllBots.empty(); ++i) {
      // The model list repeats when it is shorter than the count: 5 cars from 3 models use entries
      // 0, 1, 2, 0, 1. An empty list gives no cars.
      names.push_back(freeForAllBots[static_cast<size_t>(i) % freeForAllBots.size()]);
    }
  }
  ClearBots();
  // The count below relies on each spawn being complete on return, so SpawnBotWithName has to stay
  // free of waits.
  for (size_t i = 0; i < names.size(); ++i) SpawnBotWithName(names[i], static_cast<int>(i));
  if (static_cast<int>(_carHealths.size()) != BotsCount) {
    // A round whose cars could not all be made is fought against those that were.
    engine::Debug::LogWarning("[DerbyBotsContainer] " + std::to_string(_carHealths.size()) + " of " +
                              std::to_string(BotsCount) + " computer cars spawned");
    // MainCycle wins when wrecks equal BotsCount, so the count must match the cars that exist:
    // with 3 asked for and 2 made, a count left at 3 could not be reached.
    BotsCount = static_cast<int>(_carHealths.size());
  }
  WatchPlayer();
}

// The death handler tests the same flag, so a player wrecked after this no longer loses the round;
// MainCycle still goes on counting wrecks.
void DerbyBotsContainer::SetEndGame() { _gameInProgress = false; }

void DerbyBotsContainer::ClearBots() {
  for (auto& bot : _bots) {
    if (bot) engine::Destroy(bot.get());
  }
  _bots.clear();
  _carHealths.clear();
}

engine::Task<> DerbyBotsContainer::SpawnBotWithName(std::string carName, int botId) {
  auto prefab = engine::Resources::Load<engine::Prefab>(carName);
  if (!prefab) {
    engine::Debug::LogError("[DerbyBotsContainer] no car model \"" + carName + "\"");
    co_return;
  }
  engine::Vector3 at = transform()->position();
  engine::Quaternion facing = transform()->rotation();
  if (!_spawnPoints.empty()) {
    // Cars are dealt to the points in turn and share them when there are more cars than points:
    // with 4 points, car 5 lands on point 1. Without points the container's own place is used.
    engine::Transform* point = _spawnPoints[static_cast<size_t>(botId) % _spawnPoints.size()].get();
    at = point->position();
    facing = point->rotation();
  }
  engine::GameObject* bot = engine::Instantiate(prefab, at, facing);
  bot->SetTag("AI");
  auto* health = bot->GetComponent<CarHealth>();
  auto* car = bot->GetComponent<CarPhysicsController>();
  // A model without both components is destroyed before it enters the lists, so it is not counted
  // as an opponent.
  if (!health || !car) {
    engine::Debug::LogError("[DerbyBotsContainer] \"" + carName + "\" is not a drivable car");
    engine::Destroy(bot);
    co_return;
  }
  auto* driver = bot->GetComponent<engine::CarAIController>();
  if (!driver) driver = bot->AddComponent<engine::CarAIController>();
  driver->navigatorType = engine::CarAIController::AIType::ChaseTarget;
  // The target is set once, at spawn; if no player car is held yet, this leaves the driver's
  // target untouched.
  if (CarContainer* container = CarContainer::Instance.get(); container && container->currCar) {
    driver->targetChase = container->currCar->transform();
  }
  car->StartEngine(true);
  // Both lists grow together after all the checks, so equal indices mean the same car.
  _bots.emplace_back(bot);
  _carHealths.emplace_back(health);
  co_return;
}

void DerbyBotsContainer::WatchPlayer() {
  // The previous subscription is removed first, so a further round does not leave two handlers on
  // the same car.
  if (watchedPlayer_ && playerDeathHandler_) watchedPlayer_->OnCarDead.Remove(playerDeathHandler_);
  watchedPlayer_ = nullptr;
  playerDeathHandler_ = 0;
  CarContainer* container = CarContainer::Instance.get();
  CarHealth* player = container && container->currCar ? container->currCar->GetComponent<CarHealth>() : nullptr;
  // A player car without CarHealth has no death to report, so such a round cannot be lost this
  // way.
  if (!player) return;
  watchedPlayer_ = player;
  engine::Ref<DerbyBotsContainer> self(this);
  playerDeathHandler_ = player->OnCarDead.Add(this, [self] {
    if (self && self->_gameInProgress && !self->_gameOverStarted) self->StartCoroutine(self->GameOver(false));
  });
}

// Ends for good once GameOver(true) has set _allBotsCrashed or the component is inactive; a loss
// alone does not stop it.
engine::Routine DerbyBotsContainer::MainCycle() {
  for (;;) {
    if (_allBotsCrashed || !isActiveAndEnabled()) co_return;
    if (_gameInProgress) time += engine::Time::deltaTime();
    int wrecked = 0;
    for (const auto& health : _carHealths) {
      // A computer car that is gone (destroyed by its timer or its scene) is out of the round.
      if (!health || health->IsCarWrecked()) ++wrecked;
    }
    botsCrashed = wrecked;
    // The BotsCount > 0 test matters when no car could be spawned: 0 wrecks of 0 cars would
    // otherwise be an instant win.
    if (botsCrashed == BotsCount && BotsCount > 0 && !_gameOverStarted) StartCoroutine(GameOver(true));
    co_await engine::NextFrame{};
  }
}

engine::Routine DerbyBotsContainer::GameOver(bool win) {
  if (_gameOverStarted) co_return;
  // Set before the wait, so a player wrecked during the slow motion cannot turn a win into a loss.
  _gameOverStarted = true;
  _allBotsCrashed = win;
  _gameInProgress = false;
  if (win) engine::Time::SetTimeScale(kSlowMotionScale);
  // Counted in real time because the win has slowed the game clock: at scale 0.2, 5 game seconds
  // would last 25 real ones. A loss waits equally long without the slowdown.
  co_await engine::WaitForSecondsRealtime{kSlowMotionSeconds};
  if (VehicleCameraController* cam = VehicleCameraController::Instance()) cam->DisableLookAtCameraMode();
  // Freezes game time behind the result panel; nothing in this class sets the scale back.
  engine::Time::SetTimeScale(0.f);
  if (GameOverPanel* panel = GameOverPanel::Instance.get()) panel->Show(win);
}
