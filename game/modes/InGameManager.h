#pragma once
// The single-player in-game manager of the arena levels. Least form: the player's health display.
// `player` is the player car's health component, taken when the spawner starts the car.
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class InGameManager : public Common::Utils::ComponentSingleton<InGameManager> {
 public:
  engine::Ref<engine::Component> player;
  float maxPlayerHealth = 0.f;
  float healthFill = 1.f;
  std::string percentText;
  int healthIconCount = 4;
  int healthIcon = 0;
  bool defeatArmed = false;

  void SetMaxPlayerHealth(float maxHealth, engine::Component* reporter);
  void UpdatePlayerHealth(float health, engine::Component* reporter);
  std::string_view TypeName() const override { return "InGameManager"; }

 protected:
  void Init() override;
};
