#pragma once
// A music player that runs by itself: plays its clips one after another, fading each in over its first
// 5 s and out over its last 5 s, and can switch to a battle track.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

class GameSoundMixer : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  float maxVolume = 0.9f;
  int currentTrack = 0;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::shared_ptr<engine::AudioClip> battleClip;
  bool isBattle = false;

  void SetBattle(bool f);
  void Mute(bool f);

  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "GameSoundMixer"; }

 private:
  void ChangeMusic();
  bool CanPlay(bool warn);
};
