#pragma once
// Plays the clips of the resource folder "Sounds" by name: one-shots on objects of their own, one shared
// loop (which may start after a delay) and named loops, one per postfix.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

class SoundPlayer : public engine::Component {
 public:
  static inline engine::Ref<SoundPlayer> Instance;
  static constexpr const char* kFolder = "Sounds";

  engine::Ref<engine::AudioSource> oneShotSoundsSource;
  engine::Ref<engine::AudioSource> loopSoundSource;
  std::vector<engine::Ref<engine::AudioSource>> sources;  // what MuteSounds mutes
  std::map<std::string, std::shared_ptr<engine::AudioClip>> sounds;

  float delayedLoopPlay = 0.f;
  std::shared_ptr<engine::AudioClip> delayedLoopClip, delayedClip;
  bool canStop = false;
  std::map<std::string, engine::Ref<engine::GameObject>> loopObjectsList;

  // The source playing the clip, or none (with a warning) for a missing or unknown clip.
  engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.f);
  void PlayLoopSound(const std::shared_ptr<engine::AudioClip>& clip, float delay = 0.f, const std::string& postfix = "");
  void StopLoopSound(const std::string& postfix = "");
  void StopDelayedSound();
  void MuteSounds(bool flag);
  void SetLoopPitch(float value);
  void SetLoopVolume(float value);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SoundPlayer"; }

 private:
  // The known clip of that name, or none with the warning.
  std::shared_ptr<engine::AudioClip> Known(const std::shared_ptr<engine::AudioClip>& clip) const;
};
