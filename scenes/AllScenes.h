#pragma once
// Registers every scene and resource of the game, in build order.
namespace scenes {
void RegisterAll();
// The scene the runner opens when none is named.
const char* FirstScene();
}  // namespace scenes
