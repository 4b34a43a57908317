#pragma once
// The result popup of the free maps: success or failure, restart and back to the garage.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/crashtests/ui/RestartButton.h"

class GameOverPopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> FailedText, SuccessText, MainBackground, FreemodeBackground;
  void ShowResult(bool success);
  void RestartButton();
  void Back2GarageButton();
  std::string_view TypeName() const override { return "GameOverPopup"; }

 private:
  void HideCanvas();
};
