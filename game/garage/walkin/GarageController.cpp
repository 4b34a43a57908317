/*
 * Runs the two walk-in garages' cars and panels. In the showroom, Awake gathers the container's
 * cars and strips them for display; currCar is then set from outside, and the panel methods show
 * its stats, start its engine or clear it again. In the customisation garage, Awake picks one car
 * by its stored name, and CurrentController gives other widgets access to it. Both controllers
 * publish themselves through a static instance, so callers must allow for none.
 */
#include "game/garage/walkin/GarageController.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/GameServices.h"
#include "engine/vehicle/CarCamera.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/carstats/CarStats.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/health_damage/CarHealth.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void Fill(const engine::Ref<engine::Image>& bar, float value, float maximum) {
  // The maximum must not be zero; a value of 30 against 120 fills a quarter of the bar.
  if (bar) bar->SetFillAmount(value / maximum);
}

void HideDummy(engine::GameObject& car) {
  if (auto* m = car.GetComponent<CarManeken>()) m->HideManeken();
}

// Showroom cars are never damaged nor wrecked.
void RemoveHealth(engine::GameObject& car) {
  if (auto* health = car.GetComponent<CarHealth>()) engine::Destroy(health);
}

void LoadNextScene() {
  if (SceneLoader* loader = SceneLoader::Instance.get()) {
    loader->LoadNextScene();
  } else {
    engine::Debug::LogError("[GarageController] no scene loader to open the next scene");
  }
}

}  // namespace

void GarageController::Awake() {
  instance_ = this;
  cars.clear();
  if (!CarContainer) return;
  for (CarPhysicsController* c : CarContainer->GetComponentsInChildren<CarPhysicsController>()) {
    // The list holds the object that carries the controller, which may sit at any depth below the
    // container.
    engine::GameObject& car = *c->gameObject();
    cars.emplace_back(&car);
    c->useDamage = false;
    RemoveHealth(car);
    HideDummy(car);
  }
}

void GarageController::ShowGUI(engine::Transform* car) {
  SetActive(CarStatsWindow, true);
  if (GetInButton) {
    GetInButton->SetInteractable(true);
    GetInButton->transform()->SetLocalScale({1.5f, 1.5f, 1.f});
  }
  CarStats* stats = car ? car->GetComponent<CarStats>() : nullptr;
  // A car without stats still gets the window and the enlarged button, but the bars keep their
  // last fill.
  if (!stats) return;
  // The bars are 0..1; the stats are on the scales the garage's stat bars use.
  Fill(Acceleration, stats->NitroValue, GameConstants::MaximumNitroValue);
  Fill(Control, stats->ControlValue, GameConstants::MaximumControlValue);
  Fill(TopSpeed, stats->EngineValue, GameConstants::MaximumEngineValue);
}

void GarageController::HideGUI() {
  if (GetInButton) {
    GetInButton->SetInteractable(false);
    GetInButton->transform()->SetLocalScale({1.f, 1.f, 1.f});
  }
  SetActive(CarStatsWindow, false);
  if (MissionText) MissionText->SetText(kSelectHint);
}

void GarageController::StartEngineEpta() {
  // The animator's object is switched on before the trigger is set, so that the animator is active
  // to receive it.
  SetActive(MissionAnim.get(), true);
  if (CarPhysicsController* car = currCar.get()) car->StartEngine();
  if (MissionAnim) MissionAnim->SetTrigger("MissionChange");
  if (MissionText) MissionText->SetText(kPrepareHint);
  SetActive(Controls, true);
  SetActive(Dashboard, true);
}

void GarageController::PlayerGetIn() {
  engine::EngineAnalytics::CustomEvent("player entered the car");
  engine::PlayerPrefs::SetInt("FirstLaunch", 0);
  SetActive(TPSCanvas, false);
  CloseUI();
  LoadNextScene();
}

void GarageController::PlayerGetOut() {
  SetActive(PauseBtn, true);
  SetActive(CarMarkText.get(), true);
  SetActive(TPSControls, true);
  // The dummy has to be hidden before currCar is cleared, because the car is reached only through
  // that field. Clearing it also frees the car spots to choose again.
  if (CarPhysicsController* car = currCar.get()) HideDummy(*car->gameObject());
  currCar = nullptr;
  SetActive(GetInButton.get(), true);
  SetActive(GetOutButton.get(), false);
  SetActive(Dashboard, false);
}

void GarageController::CloseUI() {
  SetActive(TPSCanvas, false);
  SetActive(TPSControls, false);
}

void GarageController::ShowRewardedAd() {
  if (!engine::RemoteSwitches::GetBool("ShowAds", true)) LoadNextScene();
}

// Gives null when there is no garage, no shown car or no controller on it, so each caller tests
// the result.
CarPhysicsController* GarageControllerCustom::CurrentController() {
  GarageControllerCustom* g = Instance();
  if (!g || !g->currCar) return nullptr;
  return g->currCar->GetComponent<CarPhysicsController>();
}

void GarageControllerCustom::Awake() {
  instance_ = this;
  const std::string wanted = engine::PlayerPrefs::GetString("carName", "");
  engine::GameObject* shown = nullptr;
  for (const auto& car : cars) {
    if (car && car->name() == wanted) {
      shown = car.get();
      break;
    }
  }
  // Without a match the first car in the list is shown, and the warning appears only if a name had
  // been stored. The other cars are left as they are, neither hidden nor stripped.
  if (!shown && !cars.empty()) {
    shown = cars.front().get();
    if (!wanted.empty() && shown) {
      engine::Debug::LogWarning("[GarageControllerCustom] no car named \"" + wanted + "\"; showing " + shown->name());
    }
  }
  if (!shown) {
    engine::Debug::LogWarning("[GarageControllerCustom] no car to show");
    return;
  }
  shown->SetActive(true);
  currCar = shown;
  RemoveHealth(*shown);
}

void GarageControllerCustom::Start() {
  CarPhysicsController* car = CurrentController();
  if (!car) return;
  // This waits for Start because Awake is what chooses the car; every camera found then follows
  // that one.
  for (engine::CarCamera* cam : engine::FindObjectsOfType<engine::CarCamera>()) cam->SetTarget(car);
}

void GarageControllerCustom::StartCarEngine() {
  if (CarPhysicsController* car = CurrentController()) car->StartEngine();
}

void GetSliderValue::Start() {
  if (!slider) slider = GetComponent<engine::Slider>();
}

void GetSliderValue::Update() {
  // The copy runs one way on each frame: 0.35 on the target shows as 35, and a change made
  // directly to this slider is overwritten.
  if (slider && targetSlider) slider->SetValue(targetSlider->value() * 100.f);
}
