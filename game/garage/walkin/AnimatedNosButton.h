#pragma once
// The nitro button of the in-level controls: its fill follows the player car's nitro, in single-player
// levels (the level's car spawner) and in online matches (this device's car, followed across deaths
// and respawns); pressing it holds the animator's "pressing".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

class CarHealth;
class CarPhysicsController;

class AnimatedNosButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  // Nitro below this amount cannot burn; the fill counts from it.
  static constexpr float kNitroFloor = 5.f;

  engine::Ref<engine::Image> NoSFILLImage;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<CarHealth> _playerCarHealth;
  engine::Ref<CarPhysicsController> _playerCarController;

  // The fill shown for `current` nitro of `full`.
  static float Fill(float current, float full);

  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "AnimatedNosButton"; }

 private:
  void OnPlayerCarSpawned();
  void OnCarDead();
  int respawnHandler_ = 0;
  int deathHandler_ = 0;
};
