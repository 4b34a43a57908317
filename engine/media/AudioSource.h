#pragma once
// Plays a clip. Nothing is heard: the playback time follows real time (sound ignores the time scale;
// a paused listener stops it) and every play and stop is written to the AudioLog.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float pitch = 1.f;
  float spatialBlend = 0.f;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  void SetTime(float t);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string_view TypeName() const override { return "AudioSource"; }

 private:
  float volume_ = 1.f;
  float time_ = 0;
  float delay_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

// The ears of the scene. Switching it off (or all of them) silences nothing headless but is recorded
// in its state; the global volume and pause apply to every source.
class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float v);
  static bool pause();
  static void SetPause(bool paused);
  // Listeners enabled and active now.
  static int activeCount();
  std::string_view TypeName() const override { return "AudioListener"; }
};

}  // namespace engine
