#pragma once
// The flare on one garage button: two light streaks sweep across it, an image pulses and a holder
// swings, until the car "L4x4" is open; then the decoration goes for good.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

class FlareMover : public engine::Component {
 public:
  static constexpr const char* carName = "L4x4";

  engine::Ref<engine::RectTransform> flareTransform, flareTransform2;
  float speed = 400.f, speed2 = 300.f;
  float awaitTime = 0.5f, awaitTime2 = 0.5f;
  engine::Ref<engine::GameObject> _transform;  // the decoration removed at the end
  engine::Ref<engine::Image> img;
  float disolveSpeed = 0.1f;
  float angle = 2.f;
  engine::Ref<engine::Image> custom;
  std::shared_ptr<const engine::Sprite> sprite;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> back;

  // Removes the decoration once the car is open; true when it did.
  bool CheckCar();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnApplicationFocus(bool focus) override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "FlareMover"; }

 private:
  engine::Routine Sweep(engine::Ref<engine::RectTransform> streak, float stepSpeed, float limit, float wait);
  engine::Routine Pulse();
  engine::Routine Swing();
  bool Running() const { return isActiveAndEnabled() && !removed_; }
  void StopAll();

  float _currentRectWidth = 0.f, _flareWidth = 0.f, _currentRectWidth2 = 0.f, _flareWidth2 = 0.f;
  engine::RoutineHandle sweep1_, sweep2_, pulse_, swing_;
  int clickListener_ = 0;
  bool removed_ = false;
  bool measured_ = false;
};
