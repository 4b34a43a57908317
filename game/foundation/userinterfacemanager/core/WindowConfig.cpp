/*
 * Chooses the window template by platform: the base one on Android, alternativeWindow elsewhere.
 */
#include "game/foundation/userinterfacemanager/core/WindowConfig.h"

#include "engine/core/Application.h"

std::shared_ptr<const engine::Prefab> PlatformDependentWindowConfig::Window() const {
  return engine::Application::platform() == "Android" ? window : alternativeWindow;
}
