#pragma once
// The frame counter: "FPS :" and the last frame's rate, measured four times a second, or "Pause" while
// the time scale is not 1. Drawn as a red label at the top left; it survives scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIWidget.h"

class Fps : public engine::Component {
 public:
  const std::string& label() const { return label_; }
  float count() const { return count_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  std::string_view TypeName() const override { return "Fps"; }

 private:
  engine::Routine Measure();
  std::string label_;
  float count_ = 0.f;
  engine::Ref<engine::UILabel> drawn_;
};
