#pragma once
// The HUD health bar of this device's car in an online match: fill, percentage and a status picture
// from worst to best; it follows each new car after a free-ride respawn.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CarHealth;

class HealthView : public engine::Component {
 public:
  engine::Ref<engine::Image> carHealthFillImage;
  engine::Ref<engine::Text> carHealthPercents;
  engine::Ref<engine::Image> healthStatusBar;
  std::vector<std::shared_ptr<const engine::Sprite>> healthStatuses;  // worst first

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "HealthView"; }
  void OnHealthChanged(float hp);

 private:
  void OnCarSpawned();
  void Unfollow();

  engine::Ref<CarHealth> _playerCarHealth;
  float _maxCarHealth = 0.f;
  int healthHandler_ = 0;
  int deathHandler_ = 0;
};
