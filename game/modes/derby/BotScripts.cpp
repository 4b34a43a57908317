/*
 * Enables the driver for the wanted behaviour and disables the other. Only the enabled one is
 * restarted, and asking for the behaviour already running restarts it too. A missing driver does
 * not keep the other from being switched.
 */
#include "game/modes/derby/BotScripts.h"

#include "engine/core/Log.h"

namespace {

// Switches one driver; a missing one is logged and left.
void Switch(engine::secondpackage::AIDriver* driver, bool on, bool restart) {
  if (!driver) {
    engine::Debug::Log("WTF no control");
    return;
  }
  driver->SetEnabled(on);
  if (restart) driver->Restart();
}

}  // namespace

void BotScripts::ChangeBotBehaviour(BotBehaviour behaviour) {
  switch (behaviour) {
    case BotBehaviour::Race:
      Switch(pursuitControl.get(), false, false);
      Switch(raceControl.get(), true, true);
      return;
    case BotBehaviour::Pursuit:
      Switch(pursuitControl.get(), true, true);
      Switch(raceControl.get(), false, false);
      return;
  }
}
