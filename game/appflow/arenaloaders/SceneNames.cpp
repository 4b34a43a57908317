/*
 * Swaps a scene name the scene manager does not know for the menu's; the result is a fresh string,
 * independent of the view passed in.
 */
#include "game/appflow/arenaloaders/SceneNames.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace ArenaScenes {

std::string SceneOrMenu(std::string_view name, std::string_view who) {
  if (engine::SceneManager::IsRegistered(name)) return std::string(name);
  engine::Debug::LogWarning("[" + std::string(who) + "] no scene named '" + std::string(name) + "'; loading " +
                            kMenu + " instead");
  return kMenu;
}

}  // namespace ArenaScenes
