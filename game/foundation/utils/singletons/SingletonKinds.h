#pragma once
// The behaviour shared by the two copies of the component singleton kinds (the common utilities and
// the small utility library carry one each). Each kind keeps one static instance per concrete class T.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Common::Utils::detail {

// The simple class name of T, without namespace or template arguments.
template <class T>
std::string SimpleTypeName();

std::string DemangledName(const char* mangled);
std::string StripNamespace(std::string_view fullName);

template <class T>
std::string SimpleTypeName() {
  return StripNamespace(DemangledName(typeid(T).name()));
}

// Newest instance wins; the loser loses only its component.
template <class T>
class SceneSingletonBase : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }

  // Whether the object detaches itself to its scene root when it takes the instance.
  bool needUnparentSelf = true;

  void Awake() override {
    if (T* old = instance_.get()) engine::Destroy(old);
    instance_ = static_cast<T*>(this);
    if (needUnparentSelf) transform()->SetParent(nullptr, true);
    Init();
  }

 protected:
  virtual void Init() = 0;

 private:
  static inline engine::Ref<T> instance_;
};

// First instance wins and survives scene loads; a later copy loses only its component.
template <class T>
class PersistentSingletonBase : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }

  void Awake() override {
    if (instance_) {
      engine::Destroy(this);
      return;
    }
    instance_ = static_cast<T*>(this);
    transform()->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};

// First instance wins, survives scene loads and is created on first read; a later copy loses its
// whole object.
template <class T>
class LazyPersistentSingletonBase : public engine::Component {
 public:
  static T* Instance() {
    if (!instance) {
      engine::GameObject* go = engine::GameObject::Create(SimpleTypeName<T>());
      // The creation step inside AddComponent stores the instance and runs Init; running Init a second
      // time here would set the instance up twice.
      T* made = go->AddComponent<T>();
      if (!instance) {
        instance = made;
        engine::DontDestroyOnLoad(go);
        static_cast<LazyPersistentSingletonBase*>(made)->Init();
      }
    }
    return instance.get();
  }

  void Awake() override {
    if (!instance) {
      transform()->SetParent(nullptr, true);
      instance = static_cast<T*>(this);
      engine::DontDestroyOnLoad(gameObject());
      Init();
    } else if (instance.get() != static_cast<T*>(this)) {
      engine::Destroy(gameObject());
    }
  }

 protected:
  virtual void Init() = 0;
  static inline engine::Ref<T> instance;
};

}  // namespace Common::Utils::detail
