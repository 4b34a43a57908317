#pragma once
// The on-screen driving panel: reads the touch controls every frame and writes the player car's
// inputs. It finds the car through the spawners' callbacks and, in online free ride, lets go of a
// wrecked car until its respawn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/CarTouchControl.h"

class CarHealth;

class MobileButtons : public engine::Component {
 public:
  engine::Ref<CarTouchControl> gasButton, gradualGasButton, brakeButton, leftButton, rightButton, handbrakeButton,
      NOSButton;
  float gasInput = 0.f, brakeInput = 0.f, leftInput = 0.f, rightInput = 0.f, handbrakeInput = 0.f;
  float NOSInput = 1.f;
  bool canUseNos = false;
  engine::Vector3 orgBrakeButtonPos;
  engine::Ref<CarPhysicsController> _playerCarController;
  engine::Ref<CarHealth> _playerCarHealth;

  void SetMobileController(int index);
  void ChangeCamera();
  static float GetInput(const CarTouchControl* control);
  void OnPlayerCarSpawned(engine::GameObject* car);
  void OnPlayerCarSpawned();
  void OnPlayerCarDead();

  void Awake() override;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "MobileButtons"; }

 private:
  bool freeRideOnline_ = false;
  int deathHandler_ = 0;
};
