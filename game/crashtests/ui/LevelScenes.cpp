/*
 * Answers which kind of map is loaded by comparing exact, case-sensitive scene names; the test
 * garage counts as free too.
 */
#include "game/crashtests/ui/LevelScenes.h"

#include "game/appflow/sceneloader/SceneLoader.h"

namespace crashtests {
bool IsFreeMap(const std::string& scene) { return scene == "FREEMODE" || scene == "city" || scene == "test_angar"; }
bool OnTestAngar() { return SceneLoader::GetCurrSceneName() == "test_angar"; }
}  // namespace crashtests
