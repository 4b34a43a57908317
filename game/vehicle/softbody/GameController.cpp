/*
 * Sets up the player's car for a scene and lets the keys switch cars, restart or change the time
 * scale. Awake settles which instance stays and prepares the start position; Start collects the
 * cars, picks or creates the player's one, binds a player controller to it and hands its body to
 * the arena modes. Switching cars later rebinds that same controller.
 */
#include "game/vehicle/softbody/GameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Screen.h"
#include "engine/vehicle/secondpackage/SoundService.h"
#include "engine/vehicle/secondpackage/VehicleSettings.h"
#include "game/vehicle/softbody/ArenaLinks.h"

using namespace engine;
using namespace engine::secondpackage;

void GameController::Awake() {
  if (instance_ && instance_.get() != this) {
    // Destruction may not take effect before Start is called, so the flag keeps this duplicate
    // from setting up a second player.
    removed_ = true;
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  if (DontDestroyOnLoadFlag) DontDestroyOnLoad(gameObject());

  if (playerParent && !AllCars.empty()) {
    AllCars.clear();
    // Iterates over a copy of the child list, since destroying children can change the original.
    for (Transform* child : std::vector<Transform*>(playerParent->children())) Destroy(child->gameObject());
    auto settings = VehicleSettings::Get();
    if (!settings->AvailableVehicles.empty() && settings->AvailableVehicles[0]) {
      // The prefab's own placement of its root: the copy is laid out from it.
      GameObject* probe = GameObject::Create("probe");
      probe->SetActive(false);  // built only to read its placement: nothing on it wakes
      settings->AvailableVehicles[0]->builder()(*probe);
      Vector3 offset = probe->transform()->localPosition();
      Destroy(probe);
      // Shifts the parent by the prefab's own root offset: a parent at height 2 with an offset of
      // 1 ends at 3. Start then spawns the car there.
      playerParent->SetPosition(playerParent->position() + offset);
    }
    // A filled list also makes Start skip its search for "Respawn" objects.
    StartPositions = {playerParent};
  }
}

void GameController::Start() {
  if (removed_) return;
  if (TimeScaleText) TimeScaleText->gameObject()->SetActive(false);
  if (StartPositions.empty()) {
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Respawn")) StartPositions.push_back(g->transform());
  }
  // Drops references to destroyed cars first, so that front() below cannot be a dead one.
  std::erase_if(AllCars, [](const Ref<CarController>& c) { return !c; });
  AllVehicles.clear();
  for (auto* v : FindObjectsOfType<VehicleController>()) AllVehicles.push_back(v);
  for (auto* c : FindObjectsOfType<CarController>()) {
    // Cars already listed keep their place, which sets the order of switching; the others found
    // are appended.
    if (std::none_of(AllCars.begin(), AllCars.end(), [c](const Ref<CarController>& r) { return r.get() == c; })) {
      AllCars.push_back(c);
    }
  }

  // A preset car wins, then the first listed one; only with neither is a car created from the
  // first available vehicle.
  if (PlayerCar1 || !AllCars.empty()) {
    if (!PlayerCar1) PlayerCar1 = AllCars.front();
  } else {
    auto settings = VehicleSettings::Get();
    if (settings->AvailableVehicles.empty() || !settings->AvailableVehicles[0]) {
      Debug::LogError("[GameController] No available vehicle to create the player's car from");
    } else {
      GameObject* copy = nullptr;
      Transform* start = StartPositions.empty() ? nullptr : StartPositions.front().get();
      if (start) {
        copy = Instantiate(settings->AvailableVehicles[0], start->position(), start->rotation());
      } else {
        copy = Instantiate(settings->AvailableVehicles[0]);
      }
      auto* car = copy ? copy->GetComponentInChildren<CarController>(true) : nullptr;
      if (!car) {
        Debug::LogError("[GameController] The available vehicle has no car controller");
      } else {
        // The scans above ran before this car existed, so it is added by hand.
        AllVehicles.push_back(car);
        AllCars.push_back(car);
        PlayerCar1 = car;
      }
    }
  }

  UpdateSelectedCars();
  Screen::SetSleepTimeout(-1);

  if (!PlayerCar1 || !PlayerCar1->RB) return;
  Rigidbody* body = PlayerCar1->RB.get();
  if (auto* race = FindObjectOfType<FallCarsRaceLink>()) race->AddPlayerCar(body);
  if (auto* derby = FindObjectOfType<DerbyLink>()) derby->SetPlayerCar(body);
}

void GameController::RestartScene() { SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex()); }

void GameController::SetNextCar() {
  if (AllCars.empty()) return;
  // Done while PlayerCar1 still names the old car.
  SoundService::RemoveListener(PlayerCar1.get());
  // Used when the current car is not in the list. With three cars, index 2 leads to 3, which wraps
  // to 0; a single car also wraps to itself.
  size_t next = 1;
  for (size_t i = 0; i < AllCars.size(); ++i) {
    if (PlayerCar1 && AllCars[i].get() == PlayerCar1.get()) {
      next = i + 1;
      break;
    }
  }
  if (next >= AllCars.size()) next = 0;
  PlayerCar1 = AllCars[next];
  UpdateSelectedCars();
}

void GameController::ChangeTimeScale(float delta) {
  // Keeps the scale between 0.1 and 2, so repeated key presses can never stop time: 0.2 with a
  // delta of -0.5 gives 0.1.
  float scale = Mathf::Clamp(Time::timeScale() + delta, 0.1f, 2.f);
  Time::SetTimeScale(scale);
  if (TimeScaleText) {
    bool show = !Mathf::Approximately(scale, 1.f);
    TimeScaleText->gameObject()->SetActive(show);
    if (show) TimeScaleText->SetText(text::Format("Time scale: {0}", scale));
  }
  SoundService::SetTimeScale(scale);
}

// Storing the result lets the next switch reuse the controller instead of creating another.
void GameController::UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1.get(), PlayerCar1.get()); }

PlayerController* GameController::UpdateSelectedCar(PlayerController* player, CarController* car) {
  if (!player) {
    auto settings = VehicleSettings::Get();
    auto tmpl = settings->IsMobilePlatform() ? settings->MobilePlayerController : settings->DesktopPlayerController;
    GameObject* made = tmpl ? Instantiate(tmpl) : nullptr;
    player = made ? made->GetComponentInChildren<PlayerController>(true) : nullptr;
    if (!player) {
      Debug::LogError("[GameController] The player controller template has no player controller");
      return nullptr;
    }
  }
  // A controller preset in the scene carries the keyboard too, not only one made here.
  ListenToKeys(player);
  // The car is read only after Initialize accepts it.
  if (player->Initialize(car)) {
    std::string name = car->gameObject()->name();
    player->gameObject()->SetName(text::Format("PlayerController_{0}", name));
    Debug::Log(text::Format("Player for {0} is initialized", name));
  }
  return player;
}

void GameController::ListenToKeys(PlayerController* player) {
  // Switching cars runs from inside the OnSetNextCar event and comes back here. Returning early
  // for the same input avoids removing and adding handlers while that event is being raised.
  if (keys_ && keys_.get() == player->Input.get()) return;
  // Must run before keys_ changes, because the stored ids belong to the old input.
  StopListening();
  keys_ = player->Input;
  if (!keys_) return;
  restartId_ = keys_->OnRestartScene.Add([this] { RestartScene(); });
  nextCarId_ = keys_->OnSetNextCar.Add([this] { SetNextCar(); });
  timeScaleId_ = keys_->OnChangeTimeScale.Add([this](float d) { ChangeTimeScale(d); });
}

void GameController::StopListening() {
  if (keys_) {
    keys_->OnRestartScene.Remove(restartId_);
    keys_->OnSetNextCar.Remove(nextCarId_);
    keys_->OnChangeTimeScale.Remove(timeScaleId_);
  }
  keys_ = nullptr;
}

void GameController::OnDestroy() {
  StopListening();
  // A removed duplicate must not clear the pointer to the instance that stays.
  if (instance_.get() == this) instance_ = nullptr;
}
