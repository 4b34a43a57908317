#pragma once
// A text box. onValueChanged fires on every change of the text, typed or set by code; onEndEdit fires
// when editing ends (focus lost or submitted). Typing is fed by code headless (tests, play scripts).
#include <string>

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password, Pin };
  BoundEvent<const std::string&> onValueChanged;
  BoundEvent<const std::string&> onEndEdit;
  BoundEvent<const std::string&> onSubmit;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: none; counted in characters, not bytes
  bool readOnly = false;
  Text* textComponent = nullptr;  // mirrors the text when set (one call's pointer, set by scene code)

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);  // raises onValueChanged when it differs
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Typing while focused: appends characters (checked against the content type and limit).
  void Type(const std::string& characters);
  void Backspace();
  // Return key: submit and end the edit.
  void Submit();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  std::string_view TypeName() const override { return "InputField"; }

 private:
  std::string Validate(const std::string& t) const;
  void Store(const std::string& t, bool notify);
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
