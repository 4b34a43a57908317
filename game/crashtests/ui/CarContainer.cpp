/*
 * Activates the scene's car, points the cameras at it and registers it as the player's vehicle,
 * then runs the callbacks that waited for it. AddOnSpawnCallback runs a callback at once if the
 * car is already up and queues it otherwise.
 */
#include "game/crashtests/ui/CarContainer.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarSceneManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"

void CarContainer::AddOnSpawnCallback(std::function<void()> callback) {
  if (!callback) return;
  if (Instance && Instance->currCar && !Instance->CarIsSpawning) {
    callback();
    return;
  }
  pending_.push_back(std::move(callback));
}

std::string CarContainer::ChosenCarName() {
  // The stored choice wins over the car in the scene; with neither, the name is empty.
  if (engine::PlayerPrefs::HasKey("carName")) return engine::PlayerPrefs::GetString("carName", "");
  return Instance && Instance->currCar ? Instance->currCar->name() : std::string();
}

void CarContainer::Awake() {
  Instance = this;
  SceneLoader::findCarContainer = [] { return Instance ? Instance->gameObject() : nullptr; };
  if (!currCarControllerV3) {
    engine::Debug::LogError("[CarContainer] no car set in the scene");
    return;
  }
  CarIsSpawning = true;
  currCar = currCarControllerV3->gameObject();
  currCar->SetActive(true);
  for (engine::CarCamera* cam : engine::FindObjectsOfType<engine::CarCamera>()) cam->SetTarget(currCarControllerV3.get());
  engine::CarSceneManager::RegisterPlayerVehicle(currCarControllerV3.get());
  CarIsSpawning = false;
  // Taken out of the queue first, so a callback that registers another cannot change the list
  // being walked.
  auto callbacks = std::move(pending_);
  pending_.clear();
  for (auto& cb : callbacks) cb();
}

void CarContainer::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}
