#pragma once
// Fits the level canvas's rect to the screen's safe area, again whenever the screen changes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class CanvasSafeArea : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _needUpdateSafeArea = false;
  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "CanvasSafeArea"; }
};
