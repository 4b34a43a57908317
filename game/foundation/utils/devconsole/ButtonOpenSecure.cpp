#include "game/foundation/utils/devconsole/ButtonOpenSecure.h"

#include "game/foundation/utils/DevTools.h"
#include "game/foundation/utils/devconsole/SecurePasswordForDevConsole.h"

namespace Common::Utils::DevConsole {

void ButtonOpenSecure::OnButtonClicked() {
  if (!DevTools::Enabled()) return;  // the console is a developer tool
  if (++_counter < TAPS_REQUIRED) return;
  _counter = 0;
  if (auto* panel = SecurePasswordForDevConsole::Instance()) panel->OpenPasswordField();
}

}  // namespace Common::Utils::DevConsole
