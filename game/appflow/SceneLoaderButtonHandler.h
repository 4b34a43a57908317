#pragma once
// A button handler that loads its scene through the newer scene loader.
#include "game/foundation/tamselutils/SceneReference.h"
#include "game/foundation/tamselutils/ui/AbstractButtonHandler.h"

class SceneLoaderButtonHandler : public Tamsel::Utils::UI::AbstractButtonHandler {
 public:
  Tamsel::Utils::SceneReference sceneReferenceToLoad;
  void OnButtonClickedHandler() override;
};
