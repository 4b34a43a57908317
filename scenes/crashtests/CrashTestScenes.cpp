/*
 * Ties each scene name to the builder that fills that scene. The lambdas ignore the scene they are
 * handed, as the builders take no arguments, and nothing is built until a registered callback
 * runs.
 */
#include "scenes/crashtests/CrashTestScenes.h"

#include "engine/core/Scene.h"
#include "scenes/crashtests/CrashTestKit.h"

namespace scenes::crashtests {

void Register() {
  using engine::SceneManager;
  // Keep the order of these calls: the dummy choice leaves for the next scene in build order, so
  // WallCrashTest has to come straight after it.
  SceneManager::Register(kDummyChoiceScene, [](engine::Scene&) { BuildManekenChoice(); });
  SceneManager::Register("WallCrashTest", [](engine::Scene&) { BuildWallCrashTest(); });
  SceneManager::Register("ManyWallsCrashTest", [](engine::Scene&) { BuildManyWallsCrashTest(); });
  SceneManager::Register("GlassWallCrashTest", [](engine::Scene&) { BuildGlassWallCrashTest(); });
  SceneManager::Register("HeadOnCarCrashTest", [](engine::Scene&) { BuildHeadOnCarCrashTest(); });
  SceneManager::Register("RampCrashTest", [](engine::Scene&) { BuildRampCrashTest(); });
  SceneManager::Register("SideImpactCrashTest", [](engine::Scene&) { BuildSideImpactCrashTest(); });
  SceneManager::Register("HeadOnCrashTest", [](engine::Scene&) { BuildHeadOnCrashTest(); });
  SceneManager::Register("SideImpact2CarsCrashTest", [](engine::Scene&) { BuildSideImpact2CarsCrashTest(); });
}

}  // namespace scenes::crashtests
