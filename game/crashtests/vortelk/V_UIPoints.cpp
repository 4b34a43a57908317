/*
 * Starts a popup's timed removal when it is enabled, writes its number on request, and plays the
 * purchase clip on a press while the button is interactable.
 */
#include "game/crashtests/vortelk/V_UIPoints.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/crashtests/vortelk/V_AudioSource.h"
#include "game/crashtests/vortelk/V_Settings.h"

// The delay runs from enabling, whether or not Display is ever called.
void V_UIPoints::OnEnable() { engine::Destroy(gameObject(), lifeTime); }

void V_UIPoints::Display(int points) {
  if (text) text->SetText(std::to_string(points));
}

void V_ButtonSound::OnPointerDown(engine::PointerEventData&) {
  if (!button || !button->interactable()) return;
  auto settings = V_Settings::Instance();
  if (settings && settings->purchaseClip) {
    V_AudioSource::NewAudioSource(nullptr, settings->purchaseClip->name(), 0.f, 0.f, 1.f, settings->purchaseClip, false,
                                  true, true);
  }
}
