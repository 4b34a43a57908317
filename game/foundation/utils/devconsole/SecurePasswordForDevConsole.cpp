/*
 * Shows a code field and opens the console once the typed text equals the build's code. Every edit
 * passes through OnChangeValue: a match shows the console and hides the panel, anything else
 * restarts the countdown that empties the field. The panel is hidden through its canvas group, so
 * its object stays active.
 */
#include "game/foundation/utils/devconsole/SecurePasswordForDevConsole.h"

#include "game/foundation/utils/BuildSettings.h"
#include "game/foundation/utils/devconsole/DevConsole.h"

namespace Common::Utils::DevConsole {

SecurePasswordForDevConsole::SecurePasswordForDevConsole() : PASSWORD(BuildSettings::DevConsoleAccessCode()) {}

void SecurePasswordForDevConsole::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  if (inputField) inputField->SetText("");
  ClosePasswordField();
}

void SecurePasswordForDevConsole::OpenPasswordField() {
  if (!canvasGroup) return;
  canvasGroup->interactable = true;
  canvasGroup->SetAlpha(1.f);
  canvasGroup->blocksRaycasts = true;
}

void SecurePasswordForDevConsole::ClosePasswordField() {
  if (!canvasGroup) return;
  canvasGroup->SetAlpha(0.f);
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
}

void SecurePasswordForDevConsole::OnChangeValue(const std::string& text) {
  // The comparison is exact and covers the whole text. Without the emptiness test, clearing the
  // field would match an empty code.
  if (!PASSWORD.empty() && text == PASSWORD) {
    if (DevConsole* console = DevConsole::Instance()) console->ShowConsole();
    ClosePasswordField();
    return;
  }
  // Only the latest edit's countdown may run: with the default pause, edits at 0 and 2 seconds
  // empty the field at 5 seconds, not at 3.
  if (reset_) StopCoroutine(reset_);
  reset_ = StartCoroutine(ResetAfterPause());
}

engine::Routine SecurePasswordForDevConsole::ResetAfterPause() {
  co_await engine::WaitForSeconds{awaitTime};
  // Emptying the field is an edit too: it starts one more reset, which changes nothing.
  if (inputField) inputField->SetText("");
}

}  // namespace Common::Utils::DevConsole
