/*
 * A click looks up the live SceneLoader2 and passes it the configured scene; without a loader it
 * only leaves a warning.
 */
#include "game/appflow/SceneLoaderButtonHandler.h"

#include "engine/core/Log.h"
#include "game/appflow/SceneLoader2.h"

void SceneLoaderButtonHandler::OnButtonClickedHandler() {
  if (SceneLoader2* loader = SceneLoader2::Instance()) {
    loader->LoadLevel(sceneReferenceToLoad);
  } else {
    engine::Debug::LogWarning("[SceneLoaderButtonHandler] no scene loader; '" + sceneReferenceToLoad.ToString() +
                              "' not loaded");
  }
}
