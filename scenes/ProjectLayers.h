#pragma once
// The project's named layers beyond the built-in ones.
namespace scenes {
inline constexpr int kObstacleLayer = 9;
inline constexpr int kFragmentLayer = 10;
inline constexpr int kPlayerVehicleLayer = 11;
inline constexpr int kWheelColliderLayer = 12;
void RegisterLayers();
}  // namespace scenes
