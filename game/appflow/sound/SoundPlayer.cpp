/*
 * Loads the clips of one folder into a map by name and plays from it. Play requests go through
 * Known, which swaps the caller's clip for the loaded one of the same name. One-shots and named
 * loops get an object of their own, while the unnamed loop uses loopSoundSource. A delayed loop
 * waits in fields that Update counts down before it calls PlayLoopSound again without a delay.
 */
#include "game/appflow/sound/SoundPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Debug;

void SoundPlayer::Awake() {
  Instance = this;
  for (const auto& clip : engine::Resources::LoadAll<engine::AudioClip>(kFolder)) {
    // A later clip with the same name replaces the earlier one.
    if (clip) sounds[clip->name()] = clip;
  }
  if (sounds.empty()) Debug::LogWarning("Can't find sounds in dir _assets/Resources/Sounds_!");
}

void SoundPlayer::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

std::shared_ptr<engine::AudioClip> SoundPlayer::Known(const std::shared_ptr<engine::AudioClip>& clip) const {
  if (!clip) {
    Debug::LogWarning("Audioclip not attached to script");
    return nullptr;
  }
  auto it = sounds.find(clip->name());
  if (it == sounds.end()) {
    Debug::LogWarning("Can't find audioclip with name : " + clip->name());
    return nullptr;
  }
  return it->second;
}

engine::AudioSource* SoundPlayer::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  auto known = Known(clip);
  if (!known) return nullptr;
  engine::GameObject* g = engine::GameObject::Create("OneShotObject_" + known->name(), transform());
  auto* source = g->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = known;
  source->SetVolume(volume);
  source->Play();
  // The object goes once the clip's length has passed, so callers must not use the returned
  // pointer after that.
  engine::Destroy(g, known->length());
  return source;
}

void SoundPlayer::PlayLoopSound(const std::shared_ptr<engine::AudioClip>& clip, float delay, const std::string& postfix) {
  auto known = Known(clip);
  if (!known) return;
  if (delay != 0.f) {
    // One delayed loop can wait at a time: another delayed request overwrites both clip and
    // countdown.
    delayedLoopClip = known;
    delayedLoopPlay = delay;
    canStop = true;
    return;
  }
  if (!postfix.empty()) {
    auto it = loopObjectsList.find(postfix);
    // An entry whose object is gone does not block the name.
    if (it != loopObjectsList.end() && it->second) {
      Debug::LogWarning("[SoundPlayer] a loop named '" + postfix + "' already plays; the new one is not started");
      return;
    }
    engine::GameObject* g = engine::GameObject::Create("LoopSoundObject_" + postfix, transform());
    auto* source = g->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = known;
    source->loop = true;
    source->Play();
    loopObjectsList[postfix] = g;
    return;
  }
  // A playing shared loop is left alone; to change its clip, call StopLoopSound first.
  if (!loopSoundSource || loopSoundSource->isPlaying()) return;
  loopSoundSource->clip = known;
  loopSoundSource->loop = true;
  loopSoundSource->Play();
}

void SoundPlayer::Update() {
  if (delayedLoopPlay <= 0.f || !canStop) return;
  delayedLoopPlay -= engine::Time::deltaTime();
  if (delayedLoopPlay > 0.f) return;
  // With a delay of 0.5 s and frames of 0.2 s, 0.3 and then 0.1 remain, and the third frame gets
  // here and starts the loop.
  delayedLoopPlay = 0.f;
  canStop = false;
  PlayLoopSound(delayedLoopClip, 0.f, "");
}

void SoundPlayer::StopDelayedSound() {
  if (!canStop) return;
  delayedLoopClip = nullptr;
  canStop = false;
  delayedLoopPlay = 0.f;
}

void SoundPlayer::StopLoopSound(const std::string& postfix) {
  if (postfix.empty()) {
    if (loopSoundSource) {
      loopSoundSource->Stop();
      loopSoundSource->loop = false;
      loopSoundSource->clip = nullptr;
    }
    // Also cancels a waiting loop, which would otherwise start after the stop.
    StopDelayedSound();
    return;
  }
  auto it = loopObjectsList.find(postfix);
  if (it == loopObjectsList.end()) return;
  if (it->second) engine::Destroy(it->second.get());
  loopObjectsList.erase(it);
}

void SoundPlayer::MuteSounds(bool flag) {
  for (auto& s : sources) {
    if (s) s->mute = flag;
  }
}

void SoundPlayer::SetLoopPitch(float value) {
  if (loopSoundSource) loopSoundSource->pitch = value;
}

void SoundPlayer::SetLoopVolume(float value) {
  if (loopSoundSource) loopSoundSource->SetVolume(value);
  // Unlike the pitch, the volume reaches the named loops too.
  for (auto& [postfix, g] : loopObjectsList) {
    if (!g) continue;
    if (auto* s = g->GetComponent<engine::AudioSource>()) s->SetVolume(value);
  }
}
