#pragma once
// Registers every scene and resource of the game, in build order.
#include <string>

namespace scenes {
void RegisterAll();
// The scene the runner opens when none is named: build scene 0, the arena front end's boot.
const char* FirstScene();
// The crash-test front end's boot scene.
const char* CrashTestFrontEnd();
// The play script shipped with a scene (scenes/.../plays/NAME.play in the checkout), empty when none.
std::string ShippedPlayScript(const std::string& scene);
}  // namespace scenes
