#pragma once
// A flat interface sound of the template (button press, label slide, counting) on the main camera's
// object, removed after its clip.
#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "game/crashtests/vortelk/V_AudioSource.h"

inline engine::AudioSource* InterfaceSound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  if (!clip) return nullptr;
  engine::Camera* cam = engine::Camera::main();
  return V_AudioSource::NewAudioSource(cam ? cam->gameObject() : nullptr, clip->name(), 0.f, 0.f, 1.f, clip, loop, true,
                                       true);
}
