/*
 * Implements the object side of the scene tree: creation, attaching components, messages by method
 * name, look-ups and destruction. Objects own their components, while the Runtime handles
 * activation, timers and teardown. Look-ups walk the loaded objects and skip those inactive in the
 * hierarchy.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
  // Newest first, the transform last: a component's destructor may still read what was added before it.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
  Runtime& rt = Runtime::Get();
  return rt.NewObject(std::move(name), rt.targetScene());
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Runtime& rt = Runtime::Get();
  // A child joins its parent's scene, even when another scene is the current target.
  Scene* scene = parent ? parent->gameObject()->scene() : rt.targetScene();
  GameObject* g = rt.NewObject(std::move(name), scene);
  if (parent) g->transform_->SetParent(parent, false);
  return g;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
  // One switched-off ancestor is enough to make the object inactive, so the walk goes up to the
  // root.
  for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr) {
    if (!g->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) { Runtime::Get().SetActive(this, active); }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set and the component stored before the Runtime hears of it, because Awake can
  // run inside that call and may use both.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  // On a destroyed object the component is still owned, so the caller's pointer is valid, but it
  // is never announced to the Runtime.
  if (!IsAlive()) return;
  Runtime::Get().OnComponentAdded(raw);
}

bool GameObject::SendMessage(std::string_view method, const std::any& arg) const {
  bool any = false;
  // Indexing, with the size read each round, survives a called method that adds a component and
  // makes the vector reallocate.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsAlive()) continue;
    Runtime::Guard([&] { any |= Methods::Call(*c, method, arg); });
  }
  return any;
}

bool GameObject::BroadcastMessage(std::string_view method, const std::any& arg) const {
  if (!activeInHierarchy()) return false;
  bool any = SendMessage(method, arg);
  // Iterates over a copy, so a handler may reparent children without upsetting the loop.
  auto children = transform_->children();
  for (Transform* ch : children) {
    if (ch->gameObject()->IsAlive()) any |= ch->gameObject()->BroadcastMessage(method, arg);
  }
  return any;
}

namespace {
// Splits off the first name and matches it against root objects, leaving the rest to
// Transform::Find. "/Canvas/EndPanel" looks for a root "Canvas", then "EndPanel" below it. A root
// that is inactive or lacks the rest does not end the search, so a later root of the same name can
// still match.
GameObject* FindByPath(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject* g) {
    if (found || g->transform()->parent() || g->name() != first) return;
    if (rest.empty()) {
      if (g->activeInHierarchy()) found = g;
      return;
    }
    Transform* t = g->transform()->Find(rest);
    if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
  });
  return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // A slash changes the meaning: "Car" matches at any depth, "/Car" only a root.
  if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject* g) {
    if (!found && g->name() == nameOrPath && g->activeInHierarchy()) found = g;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject* g) {
    if (!found && g->tag_ == tag && g->activeInHierarchy()) found = g;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachLoadedObject([&](GameObject* g) {
    if (g->tag_ == tag && g->activeInHierarchy()) out.push_back(g);
  });
  return out;
}

void Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  Runtime& rt = Runtime::Get();
  // Until the timer fires the object stays alive; a zero or negative delay destroys it now.
  if (delaySeconds > 0.f) {
    Runtime::Timer t;
    t.destroyTarget = object;
    rt.AddTimer(std::move(t), delaySeconds);
    return;
  }
  rt.Destroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!Alive(object)) return;
  Runtime& rt = Runtime::Get();
  // The root is what moves, even when a child was passed.
  Transform* root = object->transform()->root();
  rt.MoveToScene(root->gameObject(), rt.persistentScene());
}

}  // namespace engine
