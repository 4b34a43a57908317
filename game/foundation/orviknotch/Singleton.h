#pragma once
// Find-or-create singleton: the instance is the first live T found in the loaded scenes, or a new object
// made for it. Not persistent unless the subclass calls SetDontDestroy from its creation step.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace SingletonNaming {
// The full type name of T with its namespaces joined by dots ("Orvik.Notch.NotchManager").
std::string FullTypeName(const char* mangled);
}  // namespace SingletonNaming

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (!instance_) InitInstance();
    return instance_.get();
  }

  // True when a live instance is held; never looks one up or creates it.
  static bool HasInstance() { return static_cast<bool>(instance_); }

  static void InitInstance() {
    if (instance_) return;
    instance_ = engine::FindObjectOfType<T>();
    if (instance_) return;
    auto* go = engine::GameObject::Create("GameObject");
    T* made = go->AddComponent<T>();
    instance_ = made;
    go->SetName("(singleton) " + SingletonNaming::FullTypeName(typeid(T).name()));
  }

 protected:
  // Keeps this object across scene loads when it is (or becomes) the instance; a duplicate removes its
  // whole object and gets false.
  bool SetDontDestroy() {
    if (HasInstance() && instance_.get() != static_cast<T*>(this)) {
      engine::Destroy(gameObject());
      return false;
    }
    InitInstance();
    engine::DontDestroyOnLoad(gameObject());
    return true;
  }

 private:
  static inline engine::Ref<T> instance_;
};
