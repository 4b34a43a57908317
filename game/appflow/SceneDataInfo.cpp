/*
 * Looks up scene records by name with a linear search; the four TryGet methods share Find and
 * differ only in the field they copy out.
 */
#include "game/appflow/SceneDataInfo.h"

// The result points into sceneDataInfos, so it is valid only until that list changes.
const SceneDataInfo* SceneDataInfoStorage::Find(const std::string& sceneName) const {
  for (const SceneDataInfo& info : sceneDataInfos) {
    if (info.sceneReference.ToString() == sceneName) return &info;
  }
  return nullptr;
}

bool SceneDataInfoStorage::TryGetSceneByName(const std::string& sceneName,
                                             Tamsel::Utils::SceneReference& sceneReference) const {
  const SceneDataInfo* info = Find(sceneName);
  // The output is overwritten on a miss as well, so a caller cannot keep a default in it.
  sceneReference = info ? info->sceneReference : Tamsel::Utils::SceneReference();
  return info != nullptr;
}

bool SceneDataInfoStorage::TryGetIconByName(const std::string& sceneName, SceneDataInfo::SpriteRef& icon) const {
  const SceneDataInfo* info = Find(sceneName);
  // True means the scene was found; the icon can still be null when its record has no picture.
  icon = info ? info->sceneSmallIcon : nullptr;
  return info != nullptr;
}

bool SceneDataInfoStorage::TryGetLoadingIconByName(const std::string& sceneName,
                                                   SceneDataInfo::SpriteRef& icon) const {
  const SceneDataInfo* info = Find(sceneName);
  icon = info ? info->sceneLoadingIcon : nullptr;
  return info != nullptr;
}

bool SceneDataInfoStorage::TryGetNameByName(const std::string& sceneName, std::string& name) const {
  const SceneDataInfo* info = Find(sceneName);
  name = info ? info->sceneReference.ToString() : std::string();
  return info != nullptr;
}
