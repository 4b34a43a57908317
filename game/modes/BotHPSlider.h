#pragma once
// Health bar over a computer car: the slider jumps to the new fraction, the damage image's fill follows
// it a second later over a quarter of a second. The car's hit points make it and destroy it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/vehicle/health_damage/RoundHooks.h"

class BotHPSlider : public CarHealthBar {
 public:
  static constexpr float kFillDelay = 1.f;
  static constexpr float kFillSeconds = 0.25f;

  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::Image> _damageImage;
  float value = 1.f;  // the last fraction shown

  void Awake() override { canvas = gameObject(); }
  void UpdateSliderValue(float fraction) override;
  void DestroyCanvas();
  std::string_view TypeName() const override { return "BotHPSlider"; }
};
