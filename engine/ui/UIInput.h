#pragma once
// A widget-package text input. Its callbacks run with `current` naming the input that raised them, so
// one handler can serve several inputs.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIButton.h"

namespace engine {

class UILabel;

class UIInput : public Component, public WidgetTouchHandler {
 public:
  static UIInput* current();
  std::vector<EventDelegate> onChange;
  std::vector<EventDelegate> onSubmit;
  int characterLimit = 0;
  UILabel* label = nullptr;  // mirrors the value when set (one call's pointer, set by scene code)

  const std::string& value() const { return value_; }
  void SetValue(const std::string& v);  // raises onChange when it differs
  bool isSelected() const { return selected_; }
  void Submit();

  void OnClick() override { selected_ = true; }
  std::string_view TypeName() const override { return "UIInput"; }

 private:
  std::string value_;
  bool selected_ = false;
};

}  // namespace engine
