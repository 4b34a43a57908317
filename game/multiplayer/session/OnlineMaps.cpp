/*
 * Starts a match map by scene name, handing the name to the loading scene through stored
 * preferences, which therefore have to be written before that scene loads.
 */
#include "game/multiplayer/session/OnlineMaps.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace OnlineMaps {

void LoadMap(const std::string& sceneName) {
  if (engine::SceneManager::IsRegistered("0_Loading_Between")) {
    engine::PlayerPrefs::SetString("SceneName", sceneName);
    engine::SceneManager::LoadScene("0_Loading_Between");
    return;
  }
  if (!engine::SceneManager::LoadScene(sceneName)) {
    engine::Debug::LogError("[OnlineMaps] no scene \"" + sceneName + "\"");
  }
}

}  // namespace OnlineMaps
