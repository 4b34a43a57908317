#pragma once
// The load of a match map: through the loading scene when the build has it, else directly. The maps a
// mode offers, with their pictures, are scene data records (game/appflow/SceneDataInfo.h).
#include <string>

namespace OnlineMaps {
// Writes the target into "SceneName" and loads "0_Loading_Between" when registered, else the scene itself.
void LoadMap(const std::string& sceneName);
}  // namespace OnlineMaps
