#pragma once
// GameObject: a named node of a scene with a Transform and components. Scenes own their objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Prefab;

class GameObject final : public Object {
 public:
  // Creates an empty active object (with its Transform) at the root of the active scene.
  static GameObject* Create(std::string name = "GameObject");
  // Creates it as a child of `parent` (local pose identity), in the parent's scene.
  static GameObject* Create(std::string name, Transform* parent);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a registered method (see Methods) on every component of this object / of its subtree.
  bool SendMessage(std::string_view method, const std::any& arg = {}) const;
  bool BroadcastMessage(std::string_view method, const std::any& arg = {}) const;

  // The prefab this object was instantiated from, if any; Instantiate of the object rebuilds from it.
  const std::shared_ptr<const Prefab>& origin() const { return origin_; }

  // Look-ups across the loaded scenes (active objects only, as the engine's Find does).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Runtime;
  friend class Scene;
  friend class Transform;
  friend class Resources;
  friend GameObject* Instantiate(const std::shared_ptr<const Prefab>&);
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  bool pendingBuild_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Prefab> origin_;
};

// Deferred destruction: dead at once (reads as absent, no further update callbacks, its routines stop),
// OnDisable/OnDestroy and freeing at the end of the frame. With a delay, after that much game time.
void Destroy(Object* object, float delaySeconds = 0.f);
// Marks a root object to survive scene loads (moves it to the persistent scene).
void DontDestroyOnLoad(GameObject* object);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

namespace detail {
Transform* ParentOf(const Transform* t);
const std::vector<Transform*>& ChildrenOf(const Transform* t);
GameObject* OwnerOf(const Transform* t);
}  // namespace detail

}  // namespace engine

#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = detail::ParentOf(t)) {
    GameObject* g = detail::OwnerOf(t);
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (T* c = g->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* c = GetComponent<T>()) return c;
  for (Transform* child : detail::ChildrenOf(transform_)) {
    GameObject* cg = detail::OwnerOf(child);
    if (!cg->IsAlive()) continue;
    if (T* c = cg->template GetComponentInChildren<T>(includeInactive)) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  auto mine = GetComponents<T>();
  out.insert(out.end(), mine.begin(), mine.end());
  for (Transform* child : detail::ChildrenOf(transform_)) {
    GameObject* cg = detail::OwnerOf(child);
    if (!cg->IsAlive()) continue;
    auto sub = cg->template GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachLoadedObject([&](GameObject* g) {
    if (!includeInactive && !g->activeInHierarchy()) return;
    auto cs = g->GetComponents<T>();
    out.insert(out.end(), cs.begin(), cs.end());
  });
  return out;
}

}  // namespace engine

#include "engine/core/Transform.h"
