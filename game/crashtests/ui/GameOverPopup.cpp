/*
 * Turns a test's outcome into the right set of panels and, from its two buttons, hides the canvas
 * and loads a level. FREEMODE and city have a background of their own, and the result texts are
 * left untouched there.
 */
#include "game/crashtests/ui/GameOverPopup.h"

#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/ui/AdsBreakTimer.h"
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "game/crashtests/ui/RestartButton.h"

using crashtests::SetActive;

void GameOverPopup::ShowResult(bool success) {
  gameObject()->SetActive(true);
  std::string scene = SceneLoader::GetCurrSceneName();
  if (scene == "FREEMODE" || scene == "city") {
    if (success) return;
    if (auto* ads = engine::FindObjectOfType<AdsBreakTimer>()) engine::Destroy(ads->gameObject());
    SetActive(FreemodeBackground, true);
    SetActive(MainBackground, false);
    return;
  }
  SetActive(FreemodeBackground, false);
  SetActive(MainBackground, true);
  SetActive(SuccessText, success);
  SetActive(FailedText, !success);
}

void GameOverPopup::HideCanvas() {
  // Climbs to the topmost parent, so everything under the same root disappears together with the
  // popup.
  engine::Transform* t = transform();
  while (t->parent()) t = t->parent();
  t->gameObject()->SetActive(false);
}

void GameOverPopup::RestartButton() {
  HideCanvas();
  crashtests::LoadLevel(std::nullopt);
}

void GameOverPopup::Back2GarageButton() {
  HideCanvas();
  crashtests::LoadLevel("angar 1");
}
