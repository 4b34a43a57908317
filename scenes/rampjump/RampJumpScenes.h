#pragma once
// The ramp-jump maps: a run-up, a ramp with a launch zone at its lip, a landing zone of obstacles worth
// known points, and the mode's canvas. The bests are kept per map.
namespace scenes::rampjump {
inline constexpr const char* kMaps[] = {"RampJump1", "RampJump2"};
void Register();
}  // namespace scenes::rampjump
