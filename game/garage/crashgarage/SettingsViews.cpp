/*
 * Binds the settings controls to the places that hold their values: GameData for the quality
 * toggles and buttons, the engine's QualitySettings for the quality slider, Localization for
 * language and fonts, AudioManager for the volumes. Controls load their value when they awake,
 * start or are enabled, and write it back from their change methods. Unset sliders, images and
 * texts are skipped.
 */
#include "game/garage/crashgarage/SettingsViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "game/appflow/AudioManager.h"
#include "game/profile/oddscripts/GameData.h"

void GraphicQualityToggle::Awake() {
  AbstractToggleView::Awake();
  const bool on = GameData::GraphicQuality() == static_cast<int>(qualitySettings);
  toggle->SetIsOn(on);
  // Invoked explicitly so that listeners receive the starting state too, on or off.
  toggle->onValueChanged.Invoke(on);
}

void GraphicQualityToggle::OnToggleValueChanged(bool on) {
  // Only the toggle turned on stores its level. If the one turned off wrote as well, it could
  // overwrite the new choice with its own level.
  if (on) GameData::SetGraphicQuality(static_cast<int>(qualitySettings));
}

void GraphicsQuality::SetGraphicsQuality(int level) {
  GameData::SetGraphicQuality(level);
  Colour();
}

void GraphicsQuality::Colour() {
  engine::Ref<engine::Image>* buttons[] = {&LowButton, &MediumButton, &HighButton};
  for (auto* b : buttons) {
    if (*b) (*b)->color = notChosenColor;
  }
  const int level = GameData::GraphicQuality();
  // The stored level indexes the array, 0 for LowButton up to 2 for HighButton. A level outside
  // that range leaves all three in the unchosen colour.
  if (level >= 0 && level <= 2 && *buttons[level]) (*buttons[level])->color = chosenColor;
}

void GraphicSlider::Start() {
  if (!qualitySlider) return;
  const bool beforeFirstCar = engine::PlayerPrefs::GetInt("FirstLaunch", 1) == 1;
  // While FirstLaunch is 1 or not stored, the slider starts at 0, and ChangeQualityLevel below
  // then lowers the engine to match: an engine at level 2 goes to 0. Otherwise the slider takes
  // the engine's level and nothing changes.
  qualitySlider->SetValueWithoutNotify(beforeFirstCar ? 0.f : static_cast<float>(engine::QualitySettings::GetQualityLevel()));
  ShowName();
  ChangeQualityLevel();
}

void GraphicSlider::ShowName() {
  if (!qualitySlider || !qualityName) return;
  static const char* kNames[] = {"low", "medium", "high"};
  const int v = static_cast<int>(qualitySlider->value());
  if (v >= 0 && v <= 2) qualityName->SetText(kNames[v]);
}

void GraphicSlider::ChangeQualityLevel() {
  if (!qualitySlider) return;
  // The cast drops the fraction, so a slider at 1.9 still means level 1.
  const int v = static_cast<int>(qualitySlider->value());
  if (v != engine::QualitySettings::GetQualityLevel()) {
    qualityLevel = v;
    engine::Debug::Log("[GraphicSlider] quality level " + std::to_string(qualityLevel));
    engine::QualitySettings::SetQualityLevel(v, false);
  }
  ShowName();
}

void LanguageChangeButton::OnButtonClicked() {
  if (isForwardChange) engine::Localization::NextLanguage();
  else engine::Localization::PreviousLanguage();
}

void LanguageSwitcher::ChangeLanguage() {
  engine::Localization::NextLanguage();
  engine::Localization::SetCurrentLanguage(engine::Localization::CurrentLanguage());
  UpdateFlag();
}

void LanguageSwitcher::UpdateFlag() {
  if (!flagImage) return;
  const std::string& language = engine::Localization::CurrentLanguage();
  if (language == "Russian") flagImage->sprite = ru;
  else if (language == "English") flagImage->sprite = en;
}

void LanguageFontChanger::Start() {
  texts.clear();
  // The list is rebuilt from the children, inactive ones included, so that texts shown later have
  // the font already. Refresh must follow, since an earlier OnEnable ran before this list existed.
  for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(true)) texts.emplace_back(t);
  Refresh();
}

void LanguageFontChanger::Refresh() {
  if (!enabled() || !gameObject()->activeInHierarchy()) return;
  const std::string& language = engine::Localization::CurrentLanguage();
  for (const FontLanguage& entry : _fontLanguages) {
    // The first entry for the language is applied and ends the search; later duplicates have no
    // effect.
    if (entry.Language != language) continue;
    for (auto& t : texts) {
      if (!t) continue;
      t->font = entry.Font;
      t->resizeTextForBestFit = true;
    }
    return;
  }
  // No font for this language: the texts keep the one they have.
}

float MusicVolumeView::GetSliderPersentage(float value) const {
  if (!slider) return 0.f;
  const float range = slider->maxValue() - slider->minValue();
  // The value is divided by the slider's span: on a slider from 0 to 20, 5 gives 0.25, shown as 25
  // percent. A zero span gives 0 instead of a division by zero.
  return range != 0.f ? value / range : 0.f;
}

void MusicVolumeView::Show(float value) { SetText(engine::text::FormatNumber(GetSliderPersentage(value), VOLUME_FORMAT)); }

void MusicVolumeView::OnEnable() {
  if (!slider) return;
  // OnDisable removes this listener by its id, so repeated enabling does not stack handlers. The
  // id 0 means none is registered.
  listener_ = slider->onValueChanged.AddListener(this, [this](float v) { Show(v); });
  Show(slider->value());
}

void MusicVolumeView::OnDisable() {
  if (slider && listener_) slider->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void MusicVolumeSlider::OnEnable() {
  if (volumeSlider) volumeSlider->SetValue(static_cast<float>(AudioManager::CurrnetVolume()));
}

void MusicVolumeSlider::SetMusicVolumeBySlider() {
  if (!volumeSlider) return;
  // Without an AudioManager instance the change is dropped, whereas OnEnable reads the volume
  // through a static call.
  if (AudioManager* audio = AudioManager::Instance.get()) audio->SetVolume(volumeSlider->value());
}

void SoundVolumeSlider::OnEnable() {
  if (volumeSlider) volumeSlider->SetValue(static_cast<float>(AudioManager::CurrnetSoundVolume()));
}

void SoundVolumeSlider::SetMusicVolumeBySlider() {
  if (!volumeSlider) return;
  if (AudioManager* audio = AudioManager::Instance.get()) audio->SetSoundVolume(volumeSlider->value());
}
