/*
 * Greys the button and stops it taking touches while the followed car's manual reset cools down,
 * and passes a press on to that car.
 */
#include "game/crashtests/ui/ResetCarButton.h"


void ResetCarButton::Awake() { follow_.Begin(this, &_carController, &_playerCarHealth); }

void ResetCarButton::OnDestroy() { follow_.End(); }

void ResetCarButton::Update() {
  // Without a car the button keeps its last look.
  if (!_carController) return;
  bool cooling = _carController->manualResetOnCooldown;
  if (buttonView) buttonView->color = cooling ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
  if (buttonActive) buttonActive->raycastTarget = !cooling;
}

void ResetCarButton::ResetCar() {
  if (_carController) _carController->ManualResetCar();
}
