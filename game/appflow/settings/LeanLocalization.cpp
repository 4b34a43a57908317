/*
 * Keeps a label in the current language while its component is enabled: OnEnable subscribes to
 * language changes and draws once, and OnDisable unsubscribes.
 */
#include "game/appflow/settings/LeanLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"

void LeanLocalizedNGUILabel::Awake() {
  if (!label) label = GetComponent<engine::UILabel>();
  // The label's own text must be saved before the first SetText replaces it.
  if (FallbackText.empty() && label) FallbackText = label->text();
}

void LeanLocalizedNGUILabel::OnEnable() {
  engine::Ref<LeanLocalizedNGUILabel> self = this;
  listener_ = engine::Localization::OnLanguageChanged([self] {
    if (self) self->UpdateTranslation();
  });
  UpdateTranslation();
}

void LeanLocalizedNGUILabel::OnDisable() {
  if (listener_ >= 0) engine::Localization::RemoveLanguageChanged(listener_);
  // Marks that no subscription is held, so a repeated call removes nothing.
  listener_ = -1;
}

void LeanLocalizedNGUILabel::UpdateTranslation() {
  if (!label) label = GetComponent<engine::UILabel>();
  if (!label) return;
  if (FallbackText.empty()) FallbackText = label->text();
  std::optional<std::string> text =
      TranslationName.empty() ? std::nullopt : engine::Localization::GetTranslationText(TranslationName);
  label->SetText(text ? *text : FallbackText);
}

void DontDestroyLean::Awake() {
  if (dontDestroyOnLoad) {
    SetDontDestroy();
  } else {
    InitInstance();
  }
}
