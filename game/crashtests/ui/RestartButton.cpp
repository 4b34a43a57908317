/*
 * Passes the current scene's own name to the loader, unlike GameOverPopup's restart.
 */
#include "game/crashtests/ui/RestartButton.h"

#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/CrashTestLevelController.h"

void RestartButton::RestartScene() { crashtests::LoadLevel(SceneLoader::GetCurrSceneName()); }
