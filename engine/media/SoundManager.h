#pragma once
// The sound-manager package: named music and named sounds with a music volume and a sound volume
// (0..1). One music plays at a time. Plays are recorded in the AudioLog (kinds Music and Sound).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/AudioClip.h"

namespace engine {

class SoundManager {
 public:
  // The clips the package knows, by clip name.
  static void AddClip(const std::shared_ptr<AudioClip>& clip);
  static bool HasClip(const std::string& name);

  static void PlaySound(const std::string& name);                  // at the sound volume
  static void PlayUISound(const std::string& name, float volume);  // at the given volume
  static float soundVolume();
  static void SetSoundVolume(float v);
  static float musicVolume();
  static void SetMusicVolume(float v);
  static void PlayMusic(const std::string& name);
  static void StopMusic();
  static const std::string& currentMusic();  // empty when none plays
  static bool isMusicPlaying();

  // The game's cap on sound volumes, read each time a sound starts: the requested volume is clamped to
  // 0..cap; with no cap (none set, or it gives none) sounds play at volume 1.
  static void SetVolumeCap(std::function<std::optional<float>()> cap);
  // The volume the last sound was started at.
  static float lastSoundVolume();
};

}  // namespace engine
