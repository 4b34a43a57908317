#pragma once
// The start-up step the advert-side managers share: a persistent copy survives scene loads and a later
// copy removes its whole object; the survivor (or a non-persistent copy) becomes the instance.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
bool KeepFirstInstance(T* self, engine::Ref<T>& instance, bool persistent) {
  if (persistent) {
    engine::DontDestroyOnLoad(self->gameObject());
    if (instance && instance.get() != self) {
      engine::Destroy(self->gameObject());
      return false;
    }
  }
  instance = self;
  return true;
}
