#include "game/crashtests/ui/ResetCarButton.h"

#include "game/modes/carcontainer/CarContainer.h"

void ResetCarButton::Awake() {
  engine::Ref<ResetCarButton> self(this);
  CarContainer::AddOnSpawnCallback([self] {
    if (self && CarContainer::Instance && CarContainer::Instance->currCar) {
      self->_carController = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
    }
  });
}

void ResetCarButton::Update() {
  if (!_carController) return;
  bool cooling = _carController->manualResetOnCooldown;
  if (buttonView) buttonView->color = cooling ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
  if (buttonActive) buttonActive->raycastTarget = !cooling;
}

void ResetCarButton::ResetCar() {
  if (_carController) _carController->ManualResetCar();
}
