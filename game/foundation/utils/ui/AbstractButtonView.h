#pragma once
// Bases of the menu views on canvas-UI controls: a button, a toggle or a text label on the same object.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Common::Utils::UI {

// Listens to the button's clicks from its creation to its destruction.
class AbstractButtonView : public engine::Component {
 public:
  engine::Ref<engine::Button> button;

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void OnButtonClicked() = 0;

 private:
  int listener_ = 0;
};

// Listens to the toggle's value changes from its creation to its destruction.
class AbstractToggleView : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void OnToggleValueChanged(bool toggleValue) = 0;

 private:
  int listener_ = 0;
};

class AbstractTextView : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void Awake() override;

 protected:
  void SetText(const std::string& value);
};

class AbstractPassiveTexView : public AbstractTextView {
 public:
  virtual void UpdateView() = 0;
};

class SimpleTextView : public AbstractTextView {
 public:
  void UpdateView(const std::string& value) { SetText(value); }
};

}  // namespace Common::Utils::UI
