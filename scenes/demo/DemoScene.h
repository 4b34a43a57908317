#pragma once
// A small scene that shows objects, a routine and the store at work, until the game's own scenes exist.
namespace scenes::demo {
inline constexpr const char* kSceneName = "Demo";
void Register();
}  // namespace scenes::demo
