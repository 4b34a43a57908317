/*
 * Writes the followed car's speed after rounding, padded to three digits: 7.6 shows as 008, and no
 * car as 000.
 */
#include "game/crashtests/ui/Speedometer.h"

#include <cstdio>

void Speedometer::Awake() { follow_.Begin(this, &_playerCarController, &_playerCarHealth); }

void Speedometer::OnDestroy() { follow_.End(); }

void Speedometer::LateUpdate() {
  if (!speedText) return;
  int v = _playerCarController ? static_cast<int>(std::lround(_playerCarController->speed)) : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", v);
  speedText->SetText(buf);
}
