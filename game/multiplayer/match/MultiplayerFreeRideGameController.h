#pragma once
// Online free ride on this device: the room's coin manager, and the respawn panel 2 s after the car dies.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CarHealth;

class MultiplayerFreeRideGameController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> respawnPanel, inGameUIPanel, playerCounter;

  void RequestRespawn();
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MultiplayerFreeRideGameController"; }

 private:
  void OnCar();
  void OnDead();
  engine::Routine ShowRespawnLater();

  engine::Ref<CarHealth> _currenPlayerCarHealth;
  int deathHandler_ = 0;
};
