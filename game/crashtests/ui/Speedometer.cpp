#include "game/crashtests/ui/Speedometer.h"

#include <cstdio>

#include "game/modes/carcontainer/CarContainer.h"

void Speedometer::Awake() {
  engine::Ref<Speedometer> self(this);
  CarContainer::AddOnSpawnCallback([self] {
    if (self && CarContainer::Instance && CarContainer::Instance->currCar) {
      self->_playerCarController = CarContainer::Instance->currCar->GetComponent<CarPhysicsController>();
    }
  });
}

void Speedometer::LateUpdate() {
  if (!speedText) return;
  int v = _playerCarController ? static_cast<int>(std::lround(_playerCarController->speed)) : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", v);
  speedText->SetText(buf);
}
