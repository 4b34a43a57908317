#pragma once
// The access-code panel: typing the code opens the developer console; a pause of three seconds
// empties the field.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"

namespace Common::Utils::DevConsole {

class SecurePasswordForDevConsole : public engine::Component {
 public:
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // From the build settings; empty outside developer builds, and an empty code opens nothing.
  std::string PASSWORD;
  float awaitTime = 3.f;

  SecurePasswordForDevConsole();
  static SecurePasswordForDevConsole* Instance() { return instance_.get(); }

  void OpenPasswordField();
  void ClosePasswordField();
  // Bound to the field's value change by the scene.
  void OnChangeValue(const std::string& text);

  void Awake() override;

 private:
  engine::Routine ResetAfterPause();

  engine::RoutineHandle reset_;
  static inline engine::Ref<SecurePasswordForDevConsole> instance_;
};

}  // namespace Common::Utils::DevConsole
