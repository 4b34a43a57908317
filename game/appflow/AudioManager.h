#pragma once
// The music player of a scene: its playlist runs as routines; StopMusic ends them and the music.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioManager : public engine::Component {
 public:
  static inline engine::Ref<AudioManager> Instance;

  void StopMusic();

  void Awake() override { Instance = this; }
  void OnDestroy() override;
  std::string_view TypeName() const override { return "AudioManager"; }
};
