/*
 * Reads two switches from the store and shows each by swapping an on and an off object; a click
 * flips and stores one of them, then redraws both. ErrorSound just passes its click to
 * SkarnUtilities.
 */
#include "game/appflow/sound/SoundVolumeController.h"

#include "engine/core/KeyValueStore.h"
#include "game/services/SkarnUtilities.h"

using engine::PlayerPrefs;

void SoundVolumeController::Start() {
  // A missing key counts as on; a stored value other than 1 counts as off.
  isOn = PlayerPrefs::GetInt(kSoundKey, 1) == 1;
  isOnMusic = PlayerPrefs::GetInt(kMusicKey, 1) == 1;
  ShowState();
}

void SoundVolumeController::ShowState() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
  if (musicOn) musicOn->SetActive(isOnMusic);
  if (musicOff) musicOff->SetActive(!isOnMusic);
}

void SoundVolumeController::OnClick() {
  isOn = !isOn;
  PlayerPrefs::SetInt(kSoundKey, isOn ? 1 : 0);
  ShowState();
}

void SoundVolumeController::PublicOnClickMusic() {
  isOnMusic = !isOnMusic;
  PlayerPrefs::SetInt(kMusicKey, isOnMusic ? 1 : 0);
  ShowState();
}

void ErrorSound::OnClick() { SkarnUtilities::SoundError(); }
