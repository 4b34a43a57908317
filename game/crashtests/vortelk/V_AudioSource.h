#pragma once
// Makes the template's sound objects: an audio source on a new object of its own, placed under its
// owner's "All Audio Sources" child, or at the origin for flat interface sounds.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

class V_AudioSource {
 public:
  static engine::AudioSource* NewAudioSource(engine::GameObject* go, const std::string& audioName, float minDistance,
                                             float maxDistance, float volume,
                                             const std::shared_ptr<engine::AudioClip>& audioClip, bool loop,
                                             bool playNow, bool destroyAfterFinished);
};
