#pragma once
// The start-up step the advert-side managers share: the first live copy wins and a later copy removes
// its whole object, so no two of them ever answer the SDK's reports; a persistent survivor is kept
// across scene loads.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
bool KeepFirstInstance(T* self, engine::Ref<T>& instance, bool persistent) {
  if (instance && instance.get() != self) {
    engine::Destroy(self->gameObject());
    return false;
  }
  if (persistent) engine::DontDestroyOnLoad(self->gameObject());
  instance = self;
  return true;
}

// The persistent managers of the start-up: while persistent the first copy wins as above; a copy that is not
// persistent simply becomes the instance (the newest one in a scene wins).
template <class T>
bool KeepFirstIfPersistent(T* self, engine::Ref<T>& instance, bool persistent) {
  if (!persistent) {
    instance = self;
    return true;
  }
  return KeepFirstInstance(self, instance, true);
}
