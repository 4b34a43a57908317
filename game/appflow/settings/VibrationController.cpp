/*
 * Keeps the vibration switch and the two-way language choice. A click on the switch flips it,
 * stores it and redraws through Apply, which also passes the state to SkarnUtilities; the language
 * buttons change the index and set the language at once.
 */
#include "game/appflow/settings/VibrationController.h"

#include "engine/core/KeyValueStore.h"
#include "engine/locale/Localization.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/SkarnUtilities.h"

using engine::PlayerPrefs;

void VibrationController::Awake() {
  isOn = PlayerPrefs::GetInt(kKey, 1) == 1;
  Apply();
}

void VibrationController::Apply() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
  if (btnSounds) btnSounds->SetEnabled(isOn);
  UpdateVibroStatus();
}

void VibrationController::UpdateVibroStatus() {
  // Does nothing while the singleton is absent; Start calls this again, which covers a singleton
  // that appeared after Awake.
  if (SkarnUtilities* u = SkarnUtilities::Instance.get()) u->isVibro = isOn;
}

void VibrationController::OnClick() {
  isOn = !isOn;
  PlayerPrefs::SetInt(kKey, isOn ? 1 : 0);
  Apply();
}

void VibrationController::PublicOnClick() {
  OnClick();
  InterfaceSounds::Play(InterfaceSound::Click);
}

namespace {
// Folds an index into 0 or 1: -1 gives 1, while 2 or more gives 0.
int Normalised(int i) { return i < 0 ? 1 : (i >= 2 ? 0 : i); }
}  // namespace

void SettingsLanguage::Start() { current_ = Normalised(engine::Localization::CurrentLanguageIndex()); }

void SettingsLanguage::Check() { current_ = Normalised(current_); }

void SettingsLanguage::Set() {
  const auto& langs = engine::Localization::Languages();
  if (current_ >= 0 && current_ < static_cast<int>(langs.size())) {
    engine::Localization::SetCurrentLanguage(langs[static_cast<size_t>(current_)]);
  }
}

void SettingsLanguage::BtnLeft() {
  current_ = current_ - 1 < 0 ? 1 : current_ - 1;
  Set();
}

void SettingsLanguage::BtnRight() {
  current_ = current_ + 1 > 1 ? 0 : current_ + 1;
  Set();
}
