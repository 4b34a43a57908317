#pragma once
// The scene's controller of second-package cars: collects the cars in the scene (or creates the player's
// car from the package settings), gives the selected car its player controller, hands it to the fall-cars
// race or the derby, and offers restart, next car and a time-scale control.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/PlayerController.h"

class GameController : public engine::Component {
 public:
  static GameController* Instance() { return instance_.get(); }
  // Split screen is never used.
  static bool SplitScreen() { return false; }

  engine::Ref<engine::Text> TimeScaleText;
  std::vector<engine::Ref<engine::Transform>> StartPositions;
  std::vector<engine::Ref<engine::secondpackage::CarController>> AllCars;
  bool m_SplitScreen = false;
  engine::Ref<engine::secondpackage::PlayerController> Player1, Player2;
  engine::Ref<engine::secondpackage::CarController> PlayerCar1, PlayerCar2;
  std::vector<engine::Ref<engine::secondpackage::VehicleController>> AllVehicles;
  engine::Ref<engine::Transform> playerParent;
  // The package's keep-across-scenes switch of this singleton.
  bool DontDestroyOnLoadFlag = false;

  void RestartScene();
  void SetNextCar();
  void ChangeTimeScale(float delta);
  void UpdateSelectedCars();
  engine::secondpackage::PlayerController* UpdateSelectedCar(engine::secondpackage::PlayerController* player,
                                                             engine::secondpackage::CarController* car);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GameController"; }

 private:
  void ListenToKeys(engine::secondpackage::PlayerController* player);
  void StopListening();
  static inline engine::Ref<GameController> instance_;
  bool removed_ = false;
  engine::Ref<engine::secondpackage::UserInput> keys_;
  int restartId_ = 0, nextCarId_ = 0, timeScaleId_ = 0;
};
