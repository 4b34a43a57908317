#pragma once
// A small menu scene: buttons open and close windows through the window manager and switch screens
// through the screen manager, so both can be played with a script.
namespace scenes::foundationdemo {
inline constexpr const char* kSceneName = "FoundationDemo";
void Register();
}  // namespace scenes::foundationdemo
