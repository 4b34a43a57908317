#pragma once
// The arena front end's persistent sound manager: the named interface sounds that shops, currencies,
// popups and coins play, and two round-robin pools of effect and loop sources.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

class SkarnSoundManager : public engine::Component {
 public:
  static inline engine::Ref<SkarnSoundManager> Instance;
  bool dntDestroyOnLoad = true;

  engine::Ref<engine::AudioSource> soundClick, soundNot, soundCoinsOn, soundCoinsOff, soundWin, soundLose, soundAny,
      soundPickCoin;
  std::vector<engine::Ref<engine::AudioSource>> slots, loopSlots;
  int currentSlot = 0, currentLoop = 0;
  engine::Ref<engine::AudioSource> currentLoopSource;

  void PlaySound(engine::AudioSource* source);
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float time, float volume);
  void StopAllEffects();
  void PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float time, float volume);
  void StopAllLoop();
  void StopCurrentLoop();

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SkarnSoundManager"; }

 private:
  // Plays on the pool's next source (the oldest sound is cut when the pool is full); none when empty.
  engine::AudioSource* PlayOn(std::vector<engine::Ref<engine::AudioSource>>& pool, int& cursor,
                              const std::shared_ptr<engine::AudioClip>& clip, float time, float volume);
  engine::Routine StopAfter(engine::Ref<engine::AudioSource> source, float seconds);
  bool duplicate_ = false;
};
