/*
 * Runs a template level from its menus to the payout. Start builds the listed cars at the spawn
 * point, hidden, and SpawnVehicle shows the selected one, held still. StartGame hands over
 * control, the car calls Launch from the launcher zone, Update measures distance and score, and
 * FinishGame pays the score once the crashed car has stopped. The choice of car and scene,
 * ownership and upgrade levels are kept in PlayerPrefs. Money goes through V_API, whose change
 * event refreshes the cash texts and upgrade buttons.
 */
#include "game/crashtests/vortelk/V_GameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "game/crashtests/vortelk/V_API.h"
#include "game/crashtests/vortelk/V_AudioSource.h"
#include "game/crashtests/vortelk/V_Camera.h"
#include "game/crashtests/vortelk/V_CarController.h"
#include "game/crashtests/vortelk/V_Finisher.h"
#include "game/crashtests/vortelk/V_PlayerVehicles.h"
#include "game/profile/saving/V_PlayerPrefsX.h"

using engine::PlayerPrefs;
using engine::Vector3;

namespace {
constexpr const char* kSelectedVehicle = "SelectedVehicle";
constexpr const char* kSelectedScene = "SelectedScene";
constexpr const char* kCurrency = "Currency";
constexpr int kMaxLevel = 100;
constexpr int kTestMoney = 10000;
constexpr float kNeedleFullSpeed = 260.f;  // km/h
constexpr float kLaunchCameraDistance = 15.f;
// The car moves in its vertical plane only and pitches only, until the launch.
constexpr int kRunUpConstraints = engine::FreezePositionX | engine::FreezeRotationY | engine::FreezeRotationZ;
constexpr float kShownMaxAngularVelocity = 10.f;

std::string F0(float v) { return engine::text::FormatNumber(v, "F0"); }

void SetAll(const V_GameManager::TextList& list, const std::string& s) {
  for (auto& t : list) {
    if (t) t->SetText(s);
  }
}

void SetShown(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

int ActiveIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

// The template a car list entry builds, by the name its ownership is stored under.
std::string TemplateName(const V_PlayerVehicles::Vehicles& v) { return v.carController ? v.carController->name() : ""; }

// Ownership is a flag under the template's name, while upgrade levels use the name of the built
// copy. A flag never stored reads as not owned.
bool Owned(const V_PlayerVehicles::Vehicles& v) {
  return PlayerPrefs::GetInt(TemplateName(v), 0) == 1;
}

// Null stands for a missing list or an index outside it, so callers test the result instead of
// checking the range themselves.
const V_PlayerVehicles::Vehicles* Entry(int index) {
  auto list = V_PlayerVehicles::Instance();
  if (!list || index < 0 || index >= static_cast<int>(list->vehicles.size())) return nullptr;
  return &list->vehicles[static_cast<size_t>(index)];
}
}  // namespace

V_GameManager* V_GameManager::Instance() {
  // Covers calls made before Awake has run or after the previous manager has gone.
  if (!instance_) instance_ = engine::FindObjectOfType<V_GameManager>();
  return instance_.get();
}

void V_GameManager::Awake() {
  instance_ = this;
  if (sceneUnlockedAsDefault) V_API::UnlockLevel(ActiveIndex());
}

void V_GameManager::OnDestroy() {
  // Cleared only if it still points here, so a manager that has already taken over is not
  // forgotten.
  if (instance_.get() == this) instance_ = nullptr;
}

void V_GameManager::OnEnable() {
  coinsHandler_ = V_API::OnPlayerCoinsChanged.Add(this, [this](int change) { V_API_OnPlayerCoinsChanged(change); });
}

void V_GameManager::OnDisable() { V_API::OnPlayerCoinsChanged.Remove(coinsHandler_); }

void V_GameManager::Start() {
  OpenMenu(mainMenu.get());
  SetAll(cashText, F0(static_cast<float>(V_API::GetCurrency())));
  SpawnAllVehicles();
  finisher = engine::FindObjectOfType<V_Finisher>();
  if (finisher) {
    finishPoint = finisher->transform();
    // A straight line from spawn to finish, used as the full length of the distance slider.
    // Without a finisher or spawn point, maxDistance keeps the value it had.
    if (spawnPoint) maxDistance = Vector3::Distance(spawnPoint->position(), finishPoint->position());
  }
  SetAll(maxDistanceText, F0(maxDistance) + " M");
}

// Hides the six menus before showing the given one, so at most one is left open. Passing null
// closes them all.
void V_GameManager::OpenMenu(engine::GameObject* activeMenu) {
  for (auto* m : {&mainMenu, &vehicleSelectMenu, &sceneSelectMenu, &lockedSceneMenu, &gameMenu, &finishMenu}) {
    SetShown(m->get(), false);
  }
  SetShown(activeMenu, true);
}

void V_GameManager::SpawnAllVehicles() {
  allPlayerVehicles.clear();
  auto list = V_PlayerVehicles::Instance();
  if (list) {
    Vector3 at = spawnPoint ? spawnPoint->position() : Vector3::zero;
    engine::Quaternion turn = spawnPoint ? spawnPoint->rotation() : engine::Quaternion::identity;
    for (const auto& v : list->vehicles) {
      engine::GameObject* copy = v.carController ? engine::Instantiate(v.carController, at, turn) : nullptr;
      V_CarController* car = copy ? copy->GetComponent<V_CarController>() : nullptr;
      if (!car) engine::Debug::LogError("[V_GameManager] a car of the list builds no V_CarController");
      if (copy) copy->SetActive(false);
      // A car that failed to build still takes a slot, as null, so an index means the same car
      // here and in the V_PlayerVehicles list.
      allPlayerVehicles.emplace_back(car);
    }
  }
  selectedVehicle = PlayerPrefs::GetInt(kSelectedVehicle, 0);
  // The stored choice picks a car of the list: one out of range (an older list, a damaged store) falls back to the first.
  if (selectedVehicle < 0 || selectedVehicle >= static_cast<int>(allPlayerVehicles.size())) {
    if (selectedVehicle != 0) engine::Debug::LogError("[V_GameManager] stored SelectedVehicle " + std::to_string(selectedVehicle) + " is not a car of the list");
    selectedVehicle = 0;
  }
  selectedScene = PlayerPrefs::GetInt(kSelectedScene, 0);
  SpawnVehicle();
}

// Builds nothing: it switches the selected car on among those made by SpawnAllVehicles, then
// points the camera, upgrade panel and buy or select buttons at it. Browsing, buying and unlocking
// all call it to refresh the screen.
void V_GameManager::SpawnVehicle() {
  if (selectedVehicle < 0 || selectedVehicle >= static_cast<int>(allPlayerVehicles.size())) return;
  for (auto& c : allPlayerVehicles) {
    if (c) c->gameObject()->SetActive(false);
  }
  playerVehicle = allPlayerVehicles[static_cast<size_t>(selectedVehicle)];
  V_CarController* car = playerVehicle.get();
  if (!car) return;
  // With no control the car's throttle is zero and its brakes are on, so it stands still until
  // StartGame.
  car->isControllable = false;
  car->gameObject()->SetActive(true);
  if (engine::Rigidbody* body = car->GetComponent<engine::Rigidbody>()) {
    body->SetMaxAngularVelocity(kShownMaxAngularVelocity);
    // Holds the car to its straight run-up; Launch takes the constraints off again.
    body->SetConstraints(kRunUpConstraints);
  }
  if (playerCamera) playerCamera->templateCar = car;
  CheckAllUpgrades();
  const V_PlayerVehicles::Vehicles* entry = Entry(selectedVehicle);
  if (!entry) return;
  // A free car is recorded as owned the first time it is shown, so the buttons below offer it for
  // selection and not for sale.
  if (entry->price <= 0) V_PlayerPrefsX::SetBool(TemplateName(*entry), true);
  bool owned = Owned(*entry);
  if (selectVehicleButton) selectVehicleButton->gameObject()->SetActive(owned);
  if (engine::Button* buy = buyVehicleButton.get()) {
    buy->gameObject()->SetActive(!owned);
    if (auto* label = buy->GetComponentInChildren<engine::Text>()) label->SetText(owned ? "" : "Buy Vehicle " + std::to_string(entry->price));
    // The button can be pressed only when the balance covers the price, the same condition
    // BuyVehicle checks again.
    buy->SetInteractable(!owned && V_API::GetCurrency() >= entry->price);
  }
}

int V_GameManager::PriceOfShown() const {
  const V_PlayerVehicles::Vehicles* entry = Entry(selectedVehicle);
  return entry ? entry->price : 0;
}

void V_GameManager::NextVehicle() {
  if (allPlayerVehicles.empty()) return;
  // Wraps round: with three cars, index 2 is followed by 0.
  selectedVehicle = selectedVehicle + 1 >= static_cast<int>(allPlayerVehicles.size()) ? 0 : selectedVehicle + 1;
  SpawnVehicle();
}

void V_GameManager::PreviousVehicle() {
  if (allPlayerVehicles.empty()) return;
  // Wraps the other way: with three cars, index 0 is followed by 2.
  selectedVehicle = selectedVehicle - 1 < 0 ? static_cast<int>(allPlayerVehicles.size()) - 1 : selectedVehicle - 1;
  SpawnVehicle();
}

// Stores the shown car as the choice for later loads; browsing alone does not store it. Ownership
// is not tested here, it is SpawnVehicle that hides the select button for a car not yet owned.
void V_GameManager::SelectVehicle() {
  if (selectedVehicle < 0 || selectedVehicle >= static_cast<int>(allPlayerVehicles.size())) return;
  PlayerPrefs::SetInt(kSelectedVehicle, selectedVehicle);
  playerVehicle = allPlayerVehicles[static_cast<size_t>(selectedVehicle)];
}

void V_GameManager::SelectScene(int sceneIndex) {
  if (!V_API::CheckLevel(sceneIndex)) {
    // The notice opens on top of the current menu, without going through OpenMenu, so the scene
    // list stays visible behind it.
    SetShown(lockedSceneMenu.get(), true);
    return;
  }
  PlayerPrefs::SetInt(kSelectedScene, sceneIndex);
  engine::SceneManager::LoadScene(sceneIndex);
}

void V_GameManager::BuyVehicle() {
  const V_PlayerVehicles::Vehicles* entry = Entry(selectedVehicle);
  // An owned car is not sold twice; one the currency cannot pay is not sold at all.
  if (!entry || Owned(*entry) || V_API::GetCurrency() < entry->price) return;
  // Ownership is written before the money is taken, so anything that reacts to the currency event
  // already finds the car owned.
  V_PlayerPrefsX::SetBool(TemplateName(*entry), true);
  V_API::ConsumeCurrency(entry->price);
  SpawnVehicle();
}

namespace {
// One upgrade step: paid, then the level raised; nothing when it is at the top or cannot be paid.
void Upgrade(V_CarController* car, const char* suffix, int level, int price) {
  // The price was worked out by the caller from the level before the step, and it is compared with
  // the balance here because ConsumeCurrency has no lower bound.
  if (!car || level >= kMaxLevel || V_API::GetCurrency() < price) return;
  V_API::ConsumeCurrency(price);
  PlayerPrefs::SetInt(car->gameObject()->name() + suffix, level + 1);
}
}  // namespace

void V_GameManager::UpgradeEngine() {
  if (V_CarController* car = playerVehicle.get()) Upgrade(car, "_EngineLevel", car->currentEngineLevel(), car->nextPriceForEngineUpgrade());
  // Needed even though paying already triggers a refresh: the currency event fires before Upgrade
  // stores the new level, so that refresh still shows the old level and price.
  CheckAllUpgrades();
}

void V_GameManager::UpgradeBoost() {
  if (V_CarController* car = playerVehicle.get()) Upgrade(car, "_BoostLevel", car->currentBoostLevel(), car->nextPriceForBoostUpgrade());
  CheckAllUpgrades();
}

void V_GameManager::UpgradeBonus() {
  if (V_CarController* car = playerVehicle.get()) Upgrade(car, "_BonusLevel", car->currentBonusLevel(), car->nextPriceForBonusUpgrade());
  CheckAllUpgrades();
}

void V_GameManager::CheckAllUpgrades() {
  V_CarController* car = playerVehicle.get();
  if (!car) return;
  const int money = V_API::GetCurrency();
  auto show = [money](engine::Text* levelText, engine::Text* priceText, engine::Button* button, int level, int price) {
    if (levelText) levelText->SetText("Level: " + F0(static_cast<float>(level)) + " / 100");
    if (priceText) priceText->SetText(F0(static_cast<float>(price)));
    // At level 100 the button is off whatever the balance, matching the limit in Upgrade.
    if (button) button->SetInteractable(money >= price && level < kMaxLevel);
  };
  show(upgradeEngineLevel.get(), upgradeEngineLevelPrice.get(), upgradeEngine.get(), car->currentEngineLevel(),
       car->nextPriceForEngineUpgrade());
  show(upgradeBoostLevel.get(), upgradeBoostLevelPrice.get(), upgradeBoost.get(), car->currentBoostLevel(),
       car->nextPriceForBoostUpgrade());
  show(upgradeBonusLevel.get(), upgradeBonusLevelPrice.get(), upgradeBonus.get(), car->currentBonusLevel(),
       car->nextPriceForBonusUpgrade());
}

// The amount passed in is ignored; the balance is read again, so the texts show the stored total.
void V_GameManager::V_API_OnPlayerCoinsChanged(int) {
  SetAll(cashText, F0(static_cast<float>(V_API::GetCurrency())));
  CheckAllUpgrades();
}

void V_GameManager::StartGame() {
  V_CarController* car = playerVehicle.get();
  // A second press during a run is ignored, which keeps the start sound and the started event from
  // repeating.
  if (!car || gameStarted) return;
  engine::Debug::Log("Started!");
  OpenMenu(gameMenu.get());
  gameStarted = true;
  car->isControllable = true;
  if (car->engineStartClip) {
    V_AudioSource::NewAudioSource(car->gameObject(), car->engineStartClip->name(), 5.f, 50.f, 1.f, car->engineStartClip,
                                  false, true, true);
  }
  // Raised last, when control and gameStarted are already set; the camera answers it by tracking
  // the car and leaving orbit.
  OnGameStarted();
}

void V_GameManager::Launch() {
  V_CarController* car = playerVehicle.get();
  if (!car) return;
  engine::Debug::Log("Launched!");
  // Update measures the distance from this point, and a value other than zero is also its sign
  // that the launch has happened.
  launchPosition = car->transform()->position();
  launchSpeed = car->speed;
  // Otherwise the run-up constraints would keep the car from yawing, rolling or moving sideways in
  // flight.
  if (car->rigid) car->rigid->SetConstraints(engine::RigidbodyConstraintsNone);
  // Stops the throttle and the forced heading in the car's FixedUpdate, and lets the next
  // collision count as a crash.
  car->isControllable = false;
  if (V_Camera* cam = playerCamera.get()) {
    cam->distance = kLaunchCameraDistance;
    if (auto* anim = cam->GetComponentInChildren<engine::Animator>()) anim->SetTrigger("Launch");
  }
  OnPlayerLaunched();
}

void V_GameManager::Update() {
  V_CarController* car = playerVehicle.get();
  if (!car || !gameStarted) return;
  Vector3 at = car->transform()->position();
  // Before the launch launchPosition is still zero and the distance is left alone, so the run-up
  // earns nothing. The squared limit of 1e-10 corresponds to a length of 1e-5.
  if ((launchPosition - Vector3::zero).sqrMagnitude() >= 1e-10f) distance = Vector3::Distance(launchPosition, at);
  speed = car->speed;
  crashScore = car->crashScore;
  // The bonus level multiplies the score by 1 to 10. At level 50 it is 5.5, so 120.6 m and 30
  // obstacle points give a score of 828 (150.6 * 5.5 = 828.3), a base of 150 and a bonus of 678.
  const float m = 1.f + 9.f * std::clamp(static_cast<float>(car->currentBonusLevel()) / 100.f, 0.f, 1.f);
  const int base = static_cast<int>(distance + static_cast<float>(crashScore));
  score = static_cast<int>((distance + static_cast<float>(crashScore)) * m);
  bonusScore = score - base;
  scoreMultiplier = m;
  SetAll(speedText, F0(speed));
  // Stays blank until Launch has recorded a speed.
  SetAll(launchspeedText, launchSpeed == 0.f ? "" : F0(launchSpeed));
  SetAll(distanceText, F0(distance));
  SetAll(scoreText, F0(static_cast<float>(score)));
  SetAll(destructionText, F0(static_cast<float>(crashScore)));
  SetAll(bonusText, F0(static_cast<float>(bonusScore)));
  // Despite its name this slider shows the seconds of boost left, which fall once the launcher
  // zone starts the boost.
  if (launchSpeedSlider) launchSpeedSlider->SetValue(car->boostTime);
  if (distanceSlider) distanceSlider->SetValue(std::clamp(distance / maxDistance, 0.f, 1.f));
  if (engine::Transform* needle = speedNeedle.get()) {
    Vector3 e = needle->localEulerAngles();
    // Sweeps between the two end angles: 130 km/h is half of 260 and puts the needle midway, and
    // higher speeds stop at the maximum angle.
    e.z = speedNeedleMinAngle + std::clamp(speed / kNeedleFullSpeed, 0.f, 1.f) * (speedNeedleMaxAngle - speedNeedleMinAngle);
    needle->SetLocalEulerAngles(e);
  }
  // Both are required: a car that merely stands still has not crashed, and a crashed one may go on
  // sliding and scoring. The limit is 1 km/h.
  if (car->isCrashed && car->speed < 1.f) FinishGame();
}

void V_GameManager::FinishGame() {
  engine::Debug::Log("Finished!");
  OpenMenu(finishMenu.get());
  // Update returns early from now on, so the score is paid once and not on each frame the wreck
  // lies still.
  gameStarted = false;
  V_API::AddCurrency(score);
  // On the last level this index lies outside the build, which UnlockLevel ignores.
  if (gameCompleted) V_API::UnlockLevel(ActiveIndex() + 1);
  if (restartSceneButton) restartSceneButton->gameObject()->SetActive(!gameCompleted);
  if (nextSceneButton) nextSceneButton->gameObject()->SetActive(gameCompleted);
  OnGameFinished();
  // Sent after the menu is shown and the score settled, so that its receivers find the final
  // figures.
  if (finishMenu) finishMenu->BroadcastMessage("GetNumber");
}

void V_GameManager::Restart() { engine::SceneManager::LoadScene(ActiveIndex()); }

// The level after the one running: the stored choice can be stale when a level was opened directly.
void V_GameManager::CheckAndLoadNextScene() { V_API::NextLevel(ActiveIndex() + 1); }

void V_GameManager::AddMoney() { V_API::AddCurrency(kTestMoney); }

void V_GameManager::UnlockVehicles() {
  if (auto list = V_PlayerVehicles::Instance()) {
    for (const auto& v : list->vehicles) V_PlayerPrefsX::SetBool(TemplateName(v), true);
  }
  // Shows the current car again so that its buy button gives way to the select button.
  SpawnVehicle();
}

void V_GameManager::UnlockLevels() {
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) V_API::UnlockLevel(i);
}

void V_GameManager::Reset() {
  // The template's own keys only: the rest of the game's store (the profile among it) is not its to erase.
  for (const char* key : {kCurrency, kSelectedVehicle, kSelectedScene}) PlayerPrefs::DeleteKey(key);
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
    PlayerPrefs::DeleteKey("UnlockedLevel" + std::to_string(i));
  }
  if (auto list = V_PlayerVehicles::Instance()) {
    for (const auto& v : list->vehicles) {
      std::string name = TemplateName(v);
      if (name.empty()) continue;
      PlayerPrefs::DeleteKey(name);
      // Levels are stored under the built copy's name, which ends in "(Clone)", while the
      // ownership key above is the plain template name.
      for (const char* suffix : {"_EngineLevel", "_BoostLevel", "_BonusLevel"}) PlayerPrefs::DeleteKey(name + "(Clone)" + suffix);
    }
  }
  PlayerPrefs::Save();
  // Reloading makes Start read the emptied store, so the cars, texts and buttons return to their
  // defaults.
  engine::SceneManager::LoadScene(ActiveIndex());
}
