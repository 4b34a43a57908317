/*
 * Creates a named object with one audio source on it, sets the source up from the arguments and
 * returns it, optionally already playing and timed to be destroyed.
 */
#include "game/crashtests/vortelk/V_AudioSource.h"

#include "engine/core/Transform.h"

namespace {
constexpr const char* kHolder = "All Audio Sources";
}

engine::AudioSource* V_AudioSource::NewAudioSource(engine::GameObject* go, const std::string& audioName,
                                                   float minDistance, float maxDistance, float volume,
                                                   const std::shared_ptr<engine::AudioClip>& audioClip, bool loop,
                                                   bool playNow, bool destroyAfterFinished) {
  engine::GameObject* holder = engine::GameObject::Create(audioName);
  if (go) {
    holder->transform()->SetPositionAndRotation(go->transform()->position(), go->transform()->rotation());
    holder->transform()->SetParent(go->transform(), true);
  }
  auto* source = holder->AddComponent<engine::AudioSource>();
  // The audio layer has no distance roll-off: the distances only decide flat or positional sound.
  source->spatialBlend = (minDistance == 0.f && maxDistance == 0.f) ? 0.f : 1.f;
  source->SetVolume(volume);
  source->clip = audioClip;
  source->loop = loop;
  source->playOnAwake = playNow;
  if (playNow) source->Play();
  // The delay is one clip length, looping or not, and zero when there is no clip, so the returned
  // pointer must not be kept for long when destroyAfterFinished is set.
  if (destroyAfterFinished) engine::Destroy(holder, audioClip ? audioClip->length() : 0.f);
  if (go) {
    // The first sound of an owner makes the holder child; later ones find it by name and share it.
    if (engine::Transform* all = go->transform()->Find(kHolder)) {
      holder->transform()->SetParent(all, true);
    } else {
      engine::GameObject* made = engine::GameObject::Create(kHolder, go->transform());
      holder->transform()->SetParent(made->transform(), false);
    }
  }
  return source;
}
