#pragma once
// The slow-motion button: a press slows the game down for ten real seconds (a second press ends it
// early) while its indicator drains; when the indicator is empty the game runs at full speed again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SlowMoButton : public engine::Component {
 public:
  static inline engine::Ref<SlowMoButton> Instance;
  static constexpr float kSlowMoScale = 0.3f;

  engine::Ref<engine::Image> SlowMoImageActive;  // its fill shows the time left
  engine::Ref<engine::Image> SlowMoTextActive;

  bool slowMoActive() const { return _slowMoActive; }
  // The button: starts slow motion, or ends it while it runs.
  void SlowMoButtonClick();
  void ShowSlowMoButtonEffect();
  void HideSlowMoButtonEffect();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SlowMoButton"; }

 private:
  bool _slowMoActive = false;
  float fill_ = 0.f;
};
