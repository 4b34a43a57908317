#pragma once
// The crash-launch template's levels, one after the other in the build: a run-up, a ramp with the
// launcher zone before its lip, obstacles of known points and fragments, the follow camera and the six
// menus. Reaching the first level's finish zone opens the second.
namespace scenes::vortelk {
inline constexpr const char* kLevels[] = {"VortelkLevel1", "VortelkLevel2"};
void Register();
}  // namespace scenes::vortelk
