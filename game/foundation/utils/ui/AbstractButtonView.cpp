/*
 * Connects menu views to their controls. Awake finds or adds the control and, for buttons and
 * toggles, registers a listener that calls the subclass's handler; OnDestroy removes it by id. A
 * subclass that overrides Awake must call the base version, or its handler is never reached.
 */
#include "game/foundation/utils/ui/AbstractButtonView.h"

namespace Common::Utils::UI {
namespace {

// The control of the view's kind on its object, added when the scene left it out.
template <class T>
T* ControlOn(engine::GameObject* g) {
  T* c = g->GetComponent<T>();
  return c ? c : g->AddComponent<T>();
}

}  // namespace

void AbstractButtonView::Awake() {
  // A button assigned beforehand is kept, even one on another object.
  if (!button) button = ControlOn<engine::Button>(gameObject());
  listener_ = button->onClick.AddListener([this] { OnButtonClicked(); });
}

void AbstractButtonView::OnDestroy() {
  // The button may be destroyed before the view, so both it and the id are tested.
  if (button && listener_) button->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void AbstractToggleView::Awake() {
  if (!toggle) toggle = ControlOn<engine::Toggle>(gameObject());
  listener_ = toggle->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
}

void AbstractToggleView::OnDestroy() {
  if (toggle && listener_) toggle->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void AbstractTextView::Awake() {
  if (!text) text = ControlOn<engine::Text>(gameObject());
}

void AbstractTextView::SetText(const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace Common::Utils::UI
