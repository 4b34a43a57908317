/*
 * Holds, in one component, the state of a run beside the references to the menus, texts, buttons
 * and sliders that go with it. The counters and flags start at zero or false, so a fresh manager
 * describes a run not yet started. The events and the kept instance are static and belong to the
 * program, while the other fields live and die with the component.
 */
#pragma once
// The crash-launch template's game: menus, the choice, purchase and upgrades of its cars, the start,
// the launch, the score of a run paid in its own currency, and the unlocking of its levels.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The names are enough here because the class holds these types only through references; code that
// calls into them needs their full headers.
class V_CarController;
class V_Camera;
class V_Finisher;

class V_GameManager : public engine::Component {
 public:
  using TextList = std::vector<engine::Ref<engine::Text>>;

  engine::Ref<engine::GameObject> mainMenu, vehicleSelectMenu, sceneSelectMenu, lockedSceneMenu, gameMenu, finishMenu;
  engine::Ref<V_CarController> playerVehicle;
  engine::Ref<V_Camera> playerCamera;
  engine::Ref<engine::Transform> spawnPoint, finishPoint;
  engine::Vector3 launchPosition;
  std::vector<engine::Ref<V_CarController>> allPlayerVehicles;
  float speed = 0.f, launchSpeed = 0.f, distance = 0.f;
  float maxDistance = 500.f;
  int selectedVehicle = 0, selectedScene = 0;
  // Whole numbers, while the multiplier below is a float: a scaled score loses its fraction when
  // it is stored back here.
  int score = 0, crashScore = 0, bonusScore = 0;
  float scoreMultiplier = 1.f;
  // Lists, so that one value can appear in several places on screen; an empty list means no text
  // for it.
  TextList cashText, speedText, scoreText, launchspeedText, distanceText, maxDistanceText, destructionText, bonusText;
  engine::Ref<engine::Button> selectVehicleButton, buyVehicleButton, restartSceneButton, nextSceneButton;
  engine::Ref<engine::Slider> launchSpeedSlider, distanceSlider;
  engine::Ref<engine::Transform> speedNeedle;
  // The maximum is the lower number: the needle turns from 0 down to -275, half way being -137.5,
  // so a clamp needs -275 as its lower limit.
  float speedNeedleMinAngle = 0.f, speedNeedleMaxAngle = -275.f;
  engine::Ref<engine::Button> upgradeEngine, upgradeBoost, upgradeBonus;
  engine::Ref<engine::Text> upgradeEngineLevel, upgradeEngineLevelPrice, upgradeBoostLevel, upgradeBoostLevelPrice,
      upgradeBonusLevel, upgradeBonusLevelPrice;
  engine::Ref<V_Finisher> finisher;
  bool gameStarted = false, gameCompleted = false;
  bool sceneUnlockedAsDefault = false;

  // Static, so a listener's subscription is not tied to the life of one manager.
  static inline engine::Event<> OnGameStarted, OnGameFinished, OnPlayerLaunched;

  // The scene's game manager (found by type when none is kept).
  static V_GameManager* Instance();

  void SpawnAllVehicles();
  void NextVehicle();
  void PreviousVehicle();
  void SpawnVehicle();
  void SelectVehicle();
  void SelectScene(int sceneIndex);
  void BuyVehicle();
  void StartGame();
  void FinishGame();
  void UpgradeEngine();
  void UpgradeBoost();
  void UpgradeBonus();
  void CheckAllUpgrades();
  void OpenMenu(engine::GameObject* activeMenu);
  void Restart();
  void CheckAndLoadNextScene();
  void AddMoney();
  void UnlockVehicles();
  void UnlockLevels();
  void Reset();
  void Launch();
  void V_API_OnPlayerCoinsChanged(int changeAmount);

  // The price of the car shown, or 0 without one.
  int PriceOfShown() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "V_GameManager"; }

 private:
  static inline engine::Ref<V_GameManager> instance_;
  int coinsHandler_ = 0;
};
