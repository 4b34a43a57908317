#pragma once
// Health watcher on a second-package computer car: its damage controller reports the average part
// health after every hit, and at a fifth of the starting average the car counts as killed.
#include "game/vehicle/softbody/ArenaLinks.h"

class TarvBot : public BotHealthLink {
 public:
  float maxHealth = 0.f;
  float health = 0.f;
  bool isKilled = false;

  void SetMaxPlayerHealth(float val);
  void UpdatePlayerHealth(float val) override;

  void Start() override;
  std::string_view TypeName() const override { return "TarvBot"; }
};
