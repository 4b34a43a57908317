#pragma once
// The crash-test front end's music and volumes: a menu track and a playlist of game tracks played
// through the sound-manager package, with the stored music and sound volumes (0 to 100). While it exists
// the package caps every sound at the stored sound volume.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"

class AudioManager : public engine::Component {
 public:
  static constexpr const char* MUSIC_PREFS_KEY = "MusicVolume";
  static constexpr const char* SOUND_PREFS_KEY = "SoundVolume";
  static inline engine::Ref<AudioManager> Instance;

  // Track 0 is the menu track, the others are game tracks.
  std::vector<std::shared_ptr<engine::AudioClip>> tracks;
  int currTrack = 0;

  static int CurrnetVolume();
  static void SetCurrnetVolume(int v);
  static int CurrnetSoundVolume();
  static void SetCurrnetSoundVolume(int v);

  void PlayMenuMusic();
  void PlayGameMusic();
  void StopMusic();
  void SetVolume(float volume);
  void SetSoundVolume(float volume);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "AudioManager"; }

 private:
  void PlayTrack(int index);
  void ChangeTrack();
  engine::Routine TrackTimer(float seconds);
};

// First run only: the music starts at 15 instead of the default 2. Needs the audio manager first.
class MusicFirstInitHandler : public engine::Component {
 public:
  static constexpr const char* FIRST_INIT_KEY = "FIRST_INIT_KEY_Music";
  static constexpr int DEFAULT_VALUE = 15;
  void Awake() override;
  std::string_view TypeName() const override { return "MusicFirstInitHandler"; }
};
