#pragma once
// The crash-test front end's free-mode maps, each playable on its own from --scene.
namespace scenes::freemode {

void Register();

}  // namespace scenes::freemode
