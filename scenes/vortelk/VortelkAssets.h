#pragma once
// The crash-launch template's assets: "ScriptableObjects/V_Settings", "ScriptableObjects/V_PlayerVehicles"
// and the two cars it sells ("Vortelk/Buggy", free, and "Vortelk/Truck").
namespace scenes::vortelk {
inline constexpr int kTruckPrice = 3000;
void RegisterAssets();
}  // namespace scenes::vortelk
