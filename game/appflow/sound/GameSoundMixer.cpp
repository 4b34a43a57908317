/*
 * Runs a playlist on one audio source. Update works out the volume from the playing position and,
 * shortly before the clip ends, calls ChangeMusic for the next one. SetBattle swaps the clip on
 * that same source, so the battle track replaces the music instead of playing over it.
 */
#include "game/appflow/sound/GameSoundMixer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"

namespace {
constexpr float kFadeSeconds = 5.f;
constexpr float kFadeInUntil = 10.f;
constexpr float kNextBefore = 1.f;
}  // namespace

bool GameSoundMixer::CanPlay(bool warn) {
  bool ok = audioSource && !clips.empty();
  if (!ok && warn) engine::Debug::LogWarning("[GameSoundMixer] no source or no clips; the music stays off");
  return ok;
}

void GameSoundMixer::Start() {
  if (!CanPlay(true)) return;
  // ChangeMusic moves on before playing, so the first track heard is the one after the draw: with
  // 3 clips, a draw of 2 starts clip 0.
  currentTrack = engine::Random::Range(0, static_cast<int>(clips.size()));
  ChangeMusic();
}

void GameSoundMixer::ChangeMusic() {
  if (!CanPlay(false)) return;
  int n = static_cast<int>(clips.size());
  currentTrack = currentTrack + 1 >= n || currentTrack < 0 ? 0 : currentTrack + 1;
  audioSource->clip = clips[static_cast<size_t>(currentTrack)];
  audioSource->Play();
}

void GameSoundMixer::Update() {
  if (!audioSource || !audioSource->clip) return;
  const float t = audioSource->time();
  const float length = audioSource->clip->length();
  // A full fade takes 5 s: at a maxVolume of 0.9 the volume moves 0.18 per second.
  const float step = maxVolume * engine::Time::deltaTime() / kFadeSeconds;
  float v = audioSource->volume();
  if (t <= kFadeInUntil && v < maxVolume) v = std::min(maxVolume, v + step);
  if (t >= length - kFadeSeconds && v > 0.f) v = std::max(0.f, v - step);
  audioSource->SetVolume(v);
  if (t >= length - kNextBefore) ChangeMusic();
}

void GameSoundMixer::SetBattle(bool f) {
  // Without this a repeated call would restart the track.
  if (f == isBattle) return;
  isBattle = f;
  if (!audioSource) return;
  if (f) {
    if (battleClip) audioSource->clip = battleClip;
  } else {
    ChangeMusic();
  }
  audioSource->Stop();
  if (audioSource->clip) audioSource->Play();
}

void GameSoundMixer::Mute(bool f) {
  if (audioSource) audioSource->mute = f;
}
