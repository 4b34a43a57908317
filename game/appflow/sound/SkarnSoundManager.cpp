/*
 * Plays interface sounds and pooled clips. Awake installs a handler in InterfaceSounds::player
 * that maps a sound's name to one of this manager's sources, and OnDestroy takes it out again.
 * PlayEffect and PlayLoop both go through PlayOn, each with its own pool and cursor; PlayLoop also
 * remembers the source for StopCurrentLoop.
 */
#include "game/appflow/sound/SkarnSoundManager.h"

#include "engine/core/Log.h"
#include "game/services/InterfaceSounds.h"
#include "game/services/KeepFirstInstance.h"

void SkarnSoundManager::Awake() {
  if (!KeepFirstIfPersistent(this, Instance, dntDestroyOnLoad)) {
    duplicate_ = true;
    return;
  }
  // The interface sounds the shops, currencies and popups play by name.
  InterfaceSounds::player = [](InterfaceSound s) {
    // Looked up at each call rather than captured, so the handler holds no pointer to a destroyed
    // manager.
    SkarnSoundManager* m = Instance.get();
    if (!m) return;
    engine::Ref<engine::AudioSource>* src = nullptr;
    switch (s) {
      case InterfaceSound::Click: src = &m->soundClick; break;
      case InterfaceSound::Not: src = &m->soundNot; break;
      case InterfaceSound::CoinsOn: src = &m->soundCoinsOn; break;
      case InterfaceSound::CoinsOff: src = &m->soundCoinsOff; break;
      case InterfaceSound::Win: src = &m->soundWin; break;
      case InterfaceSound::Lose: src = &m->soundLose; break;
      case InterfaceSound::Any: src = &m->soundAny; break;
      case InterfaceSound::PickCoin: src = &m->soundPickCoin; break;
    }
    m->PlaySound(src ? src->get() : nullptr);
  };
}

void SkarnSoundManager::OnDestroy() {
  // A duplicate never installed the handler, so it must not clear the one the surviving manager
  // uses.
  if (!duplicate_ && Instance.get() == this) {
    Instance = nullptr;
    InterfaceSounds::player = {};
  }
}

void SkarnSoundManager::PlaySound(engine::AudioSource* source) {
  if (source) source->Play();
}

engine::AudioSource* SkarnSoundManager::PlayOn(std::vector<engine::Ref<engine::AudioSource>>& pool, int& cursor,
                                               const std::shared_ptr<engine::AudioClip>& clip, float time,
                                               float volume) {
  if (pool.empty()) {
    engine::Debug::LogWarning("[SkarnSoundManager] no sources in the pool");
    return nullptr;
  }
  // The cursor is a public field and the pool can change size, so a stale value starts again at 0.
  if (cursor < 0 || cursor >= static_cast<int>(pool.size())) cursor = 0;
  engine::AudioSource* s = pool[static_cast<size_t>(cursor)].get();
  // Moves on before the null check, so an empty slot costs one call and the next call tries the
  // following source. In a pool of 3 the cursor runs 0, 1, 2, 0.
  cursor = (cursor + 1) % static_cast<int>(pool.size());
  if (!s) return nullptr;
  s->clip = clip;
  s->SetVolume(volume);
  s->Play();
  if (time > 0.01f) StartCoroutine(StopAfter(s, time));
  return s;
}

engine::Routine SkarnSoundManager::StopAfter(engine::Ref<engine::AudioSource> source, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (source) source->Stop();
}

void SkarnSoundManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float time, float volume) {
  PlayOn(slots, currentSlot, clip, time, volume);
}

void SkarnSoundManager::PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, float time, float volume) {
  // When PlayOn returns null, the earlier loop stays the current one.
  if (engine::AudioSource* s = PlayOn(loopSlots, currentLoop, clip, time, volume)) currentLoopSource = s;
}

void SkarnSoundManager::StopAllEffects() {
  for (auto& s : slots) {
    if (s) s->Stop();
  }
}

void SkarnSoundManager::StopAllLoop() {
  for (auto& s : loopSlots) {
    if (s) s->Stop();
  }
}

void SkarnSoundManager::StopCurrentLoop() {
  if (currentLoopSource) currentLoopSource->Stop();
}
