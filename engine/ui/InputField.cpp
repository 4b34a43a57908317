/*
 * Holds the text of an input box and the focus that typing depends on. Changes to the text go
 * through Store, which filters them with Validate, updates the text component and raises
 * onValueChanged. A click or selection starts the edit; deselecting or submitting ends it.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

std::string InputField::Validate(const std::string& t) const {
  std::string out;
  size_t count = 0;
  for (auto& cp : Utf8Split(t)) {
    // Only accepted characters count towards the limit: with limit 3, a Pin of "a1b2c3" becomes
    // "123".
    if (characterLimit > 0 && static_cast<int>(count) >= characterLimit) break;
    unsigned char c = static_cast<unsigned char>(cp[0]);
    bool ascii = cp.size() == 1;
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
      case ContentType::Pin:
        ok = ascii && (std::isdigit(c) || (c == '-' && out.empty() && contentType == ContentType::IntegerNumber));
        break;
      case ContentType::DecimalNumber:
        ok = ascii && (std::isdigit(c) || c == '.' || (c == '-' && out.empty()));
        break;
      case ContentType::Alphanumeric:
        ok = ascii && std::isalnum(c);
        break;
      default:
        ok = !(ascii && (c == '\n' || c == '\r'));
        break;
    }
    if (!ok) continue;
    out += cp;
    ++count;
  }
  return out;
}

void InputField::Store(const std::string& t, bool notify) {
  std::string v = Validate(t);
  // Compared after filtering, so typing a rejected character raises no event.
  if (v == text_) return;
  text_ = v;
  if (textComponent) textComponent->SetText(contentType == ContentType::Password ? std::string(Utf8Length(v), '*') : v);
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& t) { Store(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Store(t, false); }

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that ends the edit again does not raise onEndEdit
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& characters) {
  if (!focused_ || readOnly) return;
  Store(text_ + characters, true);
}

void InputField::Backspace() {
  if (!focused_ || readOnly || text_.empty()) return;
  // Split into characters so that a multi-byte one is removed whole.
  auto cps = Utf8Split(text_);
  cps.pop_back();
  std::string t;
  for (auto& c : cps) t += c;
  Store(t, true);
}

void InputField::Submit() {
  if (!focused_) return;
  // Runs while the field is still focused, so onSubmit comes before onEndEdit.
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}
void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

}  // namespace engine
