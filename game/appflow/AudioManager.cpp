#include "game/appflow/AudioManager.h"

#include "engine/media/SoundManager.h"

void AudioManager::StopMusic() {
  StopAllCoroutines();
  engine::SoundManager::StopMusic();
}

void AudioManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}
