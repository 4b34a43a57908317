#pragma once
// The single-player HUD's car panel: a hit-point slider with a delayed damage fill behind it, a nitro
// slider that follows the car, and a four-side damage diagram coloured by break-up stage.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"

class CarHealthUI : public engine::Component {
 public:
  static CarHealthUI* UIManager() { return uiManager_.get(); }
  static engine::GameObject* Instance() { return instance_.get(); }

  engine::Ref<engine::Slider> CarHealthSlider;
  engine::Ref<engine::Slider> CarNitroSlider;
  engine::Ref<engine::Image> _damageImage;
  engine::Ref<engine::Image> front, back, left, right;
  engine::Color color_4{1.f, 0.f, 0.f, 1.f};
  engine::Color color_3{1.f, 0.25f, 0.25f, 1.f};
  engine::Color color_2{1.f, 0.5f, 0.5f, 1.f};
  engine::Color color_1{1.f, 0.75f, 0.75f, 1.f};
  engine::Color color_default{1.f, 1.f, 1.f, 1.f};
  // Only package members are read (the nitro amounts), so any package car will do.
  engine::Ref<engine::CarController> controllerV3;

  // Stages are the break-up manager's side stages, 0..4; any other value leaves that side as it is.
  static void UpdateCarHealthUI(float carHp, float maxHp, int front_stage, int back_stage, int left_stage,
                                int right_stage);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "CarHealthUI"; }

 private:
  void Paint(engine::Image* zone, int stage) const;
  static inline engine::Ref<CarHealthUI> uiManager_;
  static inline engine::Ref<engine::GameObject> instance_;
};
