#pragma once
// The maps a mode offers online, with their pictures (least form of the scene records), and the load
// of a match map: through the loading scene when the build has it, else directly.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

struct OnlineMap {
  std::string sceneName;
  std::shared_ptr<const engine::Sprite> icon;         // small, for the browser's rows
  std::shared_ptr<const engine::Sprite> loadingIcon;  // large, for previews
};

struct OnlineMapList {
  std::vector<OnlineMap> maps;
  const OnlineMap* Find(const std::string& sceneName) const;
};

namespace OnlineMaps {
// Writes the target into "SceneName" and loads "0_Loading_Between" when registered, else the scene itself.
void LoadMap(const std::string& sceneName);
}  // namespace OnlineMaps
