/*
 * Counts taps on an unseen button and, on the fifth, asks the access-code panel to open; the base
 * view's click listener drives it.
 */
#include "game/foundation/utils/devconsole/ButtonOpenSecure.h"

#include "engine/ui/Graphic.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/foundation/utils/devconsole/SecurePasswordForDevConsole.h"

namespace Common::Utils::DevConsole {

void ButtonOpenSecure::Awake() {
  AbstractButtonView::Awake();
  // Invisible, still taking taps.
  if (auto* graphic = GetComponent<engine::Graphic>()) graphic->color = engine::Color(0, 0, 0, 0);
}

void ButtonOpenSecure::OnButtonClicked() {
  if (!BuildSettings::DevTools()) return;  // the console is a developer tool
  // Taps one to four only raise the count; the fifth gets past this line, and the reset below
  // makes the next opening take five again.
  if (++_counter < TAPS_REQUIRED) return;
  _counter = 0;
  if (auto* panel = SecurePasswordForDevConsole::Instance()) panel->OpenPasswordField();
}

}  // namespace Common::Utils::DevConsole
