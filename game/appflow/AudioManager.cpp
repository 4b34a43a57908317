/*
 * Plays menu and game music and keeps both volumes as whole percentages in PlayerPrefs, while
 * SoundManager receives music and sound volumes as fractions. Game tracks are chained by a
 * coroutine: TrackTimer waits out a clip, then ChangeTrack plays the next and starts a new timer.
 * Any change of music therefore stops the coroutines first or the old timer would still fire.
 */
#include "game/appflow/AudioManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/media/SoundManager.h"

using engine::PlayerPrefs;
using engine::SoundManager;

namespace {
constexpr int kDefaultMusicVolume = 2;
constexpr int kDefaultSoundVolume = 20;
constexpr float kStartSoundVolume = 0.05f;
int Percent(int v) { return std::clamp(v, 0, 100); }
}  // namespace

int AudioManager::CurrnetVolume() { return Percent(PlayerPrefs::GetInt(MUSIC_PREFS_KEY, kDefaultMusicVolume)); }
void AudioManager::SetCurrnetVolume(int v) { PlayerPrefs::SetInt(MUSIC_PREFS_KEY, Percent(v)); }
int AudioManager::CurrnetSoundVolume() { return Percent(PlayerPrefs::GetInt(SOUND_PREFS_KEY, kDefaultSoundVolume)); }
void AudioManager::SetCurrnetSoundVolume(int v) { PlayerPrefs::SetInt(SOUND_PREFS_KEY, Percent(v)); }

void AudioManager::Awake() {
  Instance = this;
  // While a manager lives, a stored sound volume of 0 silences every sound of the package.
  SoundManager::SetVolumeCap([]() -> std::optional<float> {
    // The callback stays registered after the manager is gone; an empty result then means no cap.
    if (!Instance) return std::nullopt;
    return static_cast<float>(CurrnetSoundVolume());
  });
}

void AudioManager::OnDestroy() {
  // A newer manager may have taken over Instance, and its entry must stay.
  if (Instance.get() == this) Instance = nullptr;
}

void AudioManager::Start() {
  SoundManager::SetSoundVolume(kStartSoundVolume);
  int v = CurrnetVolume();
  // Writing the value back stores the default on a first run and replaces an out-of-range entry
  // with its clamped value.
  SetCurrnetVolume(v);
  SoundManager::SetMusicVolume(static_cast<float>(v) / 100.f);
}

void AudioManager::SetVolume(float volume) {
  // The cast drops the fraction: 37.9 is stored as 37 but played at 0.379. A volume of 150 ends as
  // 100 and 1.
  SetCurrnetVolume(static_cast<int>(volume));
  SoundManager::SetMusicVolume(std::clamp(volume / 100.f, 0.f, 1.f));
}

void AudioManager::SetSoundVolume(float volume) {
  SetCurrnetSoundVolume(static_cast<int>(volume));
  SoundManager::SetSoundVolume(std::clamp(volume / 100.f, 0.f, 1.f));
}

void AudioManager::PlayTrack(int index) {
  // A bad index or an empty slot leaves both the playing music and currTrack as they were.
  if (index < 0 || index >= static_cast<int>(tracks.size()) || !tracks[static_cast<size_t>(index)]) return;
  currTrack = index;
  SoundManager::PlayMusic(tracks[static_cast<size_t>(index)]->name());
}

void AudioManager::PlayMenuMusic() {
  StopAllCoroutines();
  if (tracks.empty()) {
    engine::Debug::LogWarning("[AudioManager] no menu track");
    return;
  }
  PlayTrack(0);
}

void AudioManager::PlayGameMusic() {
  int n = static_cast<int>(tracks.size());
  StopAllCoroutines();
  if (n < 2) {
    engine::Debug::LogWarning("[AudioManager] game music needs a menu track and at least one game track");
    return;
  }
  // The range starts at 1 to keep the menu track out of the game playlist.
  PlayTrack(engine::Random::Range(1, n));
  if (auto& clip = tracks[static_cast<size_t>(currTrack)]) StartCoroutine(TrackTimer(clip->length()));
}

void AudioManager::ChangeTrack() {
  int n = static_cast<int>(tracks.size());
  if (n < 2) return;
  // Wraps to 1, past the menu track: with four tracks, 3 is followed by 1.
  PlayTrack(currTrack + 1 >= n ? 1 : currTrack + 1);
  StopAllCoroutines();
  if (auto& clip = tracks[static_cast<size_t>(currTrack)]) StartCoroutine(TrackTimer(clip->length()));
}

engine::Routine AudioManager::TrackTimer(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  ChangeTrack();
}

void AudioManager::StopMusic() {
  StopAllCoroutines();
  SoundManager::StopMusic();
}

void MusicFirstInitHandler::Awake() {
  // The key's presence alone marks the first run as done; its value is not read.
  if (!PlayerPrefs::HasKey(FIRST_INIT_KEY)) {
    if (AudioManager::Instance) {
      AudioManager::SetCurrnetVolume(DEFAULT_VALUE);
    } else {
      engine::Debug::LogWarning("[MusicFirstInitHandler] no audio manager; the first-run music volume is stored alone");
      // Uses the same key as the manager, so a manager that starts later picks up the 15.
      PlayerPrefs::SetInt(AudioManager::MUSIC_PREFS_KEY, DEFAULT_VALUE);
    }
    SoundManager::SetMusicVolume(DEFAULT_VALUE / 100.f);
    PlayerPrefs::SetInt(FIRST_INIT_KEY, 1);
    PlayerPrefs::Save();
  }
  // The component removes itself on later runs too, as its work is over either way.
  engine::Destroy(this);
}
