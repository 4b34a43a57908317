#pragma once
// The "no video ready" notice: blinks for 1.6 s (its alpha toggling every 0.1 s of real time) and hides
// again; a call while it blinks only restarts the 1.6 s. The first instance wins and survives loads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

class NoAdsLoaded : public engine::Component {
 public:
  static inline engine::Ref<NoAdsLoaded> Instance;
  engine::Ref<engine::CanvasGroup> notice;  // what blinks; hidden (alpha 0) at rest

  void ShowNotification();
  bool blinking() const { return left_ > 0.f; }

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "NoAdsLoaded"; }

 private:
  engine::Routine Blink();
  float left_ = 0.f;
};
