/*
 * Hands the car's input to the steering buttons of the InGameGUI on this same object and switches
 * them on, skipping a missing GUI or button.
 */
#include "game/modes/SteeringButtonsRelay.h"

#include "engine/core/GameObject.h"
#include "game/modes/InGameGUI.h"

void SteeringButtonsRelay::SetSteeringInput(engine::secondpackage::UserInput* input) {
  InGameGUI* gui = GetComponent<InGameGUI>();
  if (!gui) return;
  for (TarvButton* b : {gui->btnLeft.get(), gui->btnRight.get()}) {
    if (!b) continue;
    b->Init(input);
    b->gameObject()->SetActive(true);
  }
}
