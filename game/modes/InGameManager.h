#pragma once
// The player's hit points on the round HUD (bar, percent, icon stage) and the defeat they trigger:
// 1 s of game time after the bar empties, the present mode loses, once.
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CarHealth;
class InGameGUI;

class InGameManager : public Common::Utils::ComponentSingleton<InGameManager> {
 public:
  float maxHealth = 0.f;
  float health = 0.f;
  engine::Ref<CarHealth> player;  // set by the player-car spawner
  bool isLose = false;
  float timer = 1.f;
  engine::Ref<InGameGUI> gui;
  float hpP = 1.f;
  int hpIndex = 0;

  // Both ignore any car but the registered player's.
  void SetMaxPlayerHealth(float val, CarHealth* subj);
  void UpdatePlayerHealth(float val, CarHealth* subj);
  static void Lose();

  void Update() override;
  std::string_view TypeName() const override { return "InGameManager"; }

 protected:
  void Init() override;
};
