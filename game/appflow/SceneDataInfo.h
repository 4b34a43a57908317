#pragma once
// Scene data records: a scene with its pictures (full image, small icon, loading icon), and a storage
// of them looked up by scene name (exact, first match in list order).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/foundation/tamselutils/SceneReference.h"

class SceneDataInfo {
 public:
  using SpriteRef = std::shared_ptr<const engine::Sprite>;
  Tamsel::Utils::SceneReference sceneReference;
  SpriteRef sceneFullImage, sceneSmallIcon, sceneLoadingIcon;

  const Tamsel::Utils::SceneReference& SceneReference() const { return sceneReference; }
  const SpriteRef& SceneFullImage() const { return sceneFullImage; }
  const SpriteRef& SceneSmallIcon() const { return sceneSmallIcon; }
  const SpriteRef& SceneLoadingIcon() const { return sceneLoadingIcon; }
};

class SceneDataInfoStorage {
 public:
  std::vector<SceneDataInfo> sceneDataInfos;
  const std::vector<SceneDataInfo>& SceneDataInfoStorages() const { return sceneDataInfos; }

  // Each gives true with the value, or false with an empty value (none, or "" for the name).
  bool TryGetSceneByName(const std::string& sceneName, Tamsel::Utils::SceneReference& sceneReference) const;
  bool TryGetIconByName(const std::string& sceneName, SceneDataInfo::SpriteRef& icon) const;
  bool TryGetLoadingIconByName(const std::string& sceneName, SceneDataInfo::SpriteRef& icon) const;
  bool TryGetNameByName(const std::string& sceneName, std::string& name) const;

 private:
  const SceneDataInfo* Find(const std::string& sceneName) const;
};
