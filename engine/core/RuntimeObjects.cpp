/*
 * Creates, wakes, enables, destroys and frees objects, and keeps the list of live components that
 * the frame step walks. Waking runs Awake, then OnEnable, and queues Start for the next start
 * pass. Destruction has two stages: Destroy marks things dead and queues them, and FlushDestroyed
 * later runs the teardown callbacks and releases the memory. Callbacks can re-enter nearly all of
 * this, so state is set before a callback and checked again after it.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* Runtime::NewObject(std::string name, Scene* scene) {
  auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = g.get();
  raw->scene_ = scene;
  auto t = std::make_unique<Transform>();
  t->gameObject_ = raw;
  t->awoken_ = true;
  raw->transform_ = t.get();
  raw->components_.push_back(std::move(t));
  scene->objects_.push_back(std::move(g));
  if (building_ > 0) {
    raw->pendingBuild_ = true;
    built_.push_back(raw);
  }
  return raw;
}

void Runtime::OnComponentAdded(Component* c) {
  GameObject* g = c->gameObject_;
  // Such a component is woken later, by EndBuild or when its object becomes active.
  if (g->pendingBuild_ || !g->activeInHierarchy()) return;
  c->awoken_ = true;
  Guard([&] { c->Awake(); });
  // Awake may have destroyed or disabled the component or deactivated its object. It may also have
  // switched the component off and on again, which enables it through SetEnabled; the live_ test
  // prevents a second entry in the list.
  if (c->IsAlive() && c->enabled_ && g->activeInHierarchy() && !c->live_) Enable(c);
}

void Runtime::ActivateComponents(GameObject* g) {
  // Index loop: Awake may add components to the same object.
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    if (!c->IsAlive() || c == g->transform_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard([&] { c->Awake(); });
    }
    if (c->IsAlive() && c->enabled_ && !c->live_ && g->activeInHierarchy()) Enable(c);
    // A callback may have destroyed or deactivated the object, in which case its remaining
    // components must not wake.
    if (!g->IsAlive() || !g->activeInHierarchy()) return;
  }
}

void Runtime::ActivateTree(GameObject* g) {
  if (!g->IsAlive() || !g->activeInHierarchy()) return;
  ActivateComponents(g);
  auto children = g->transform_->children_;  // callbacks may reparent
  for (Transform* ch : children) {
    GameObject* cg = ch->gameObject_;
    // A child that a callback moved to another parent is skipped here, since it no longer belongs
    // to this tree.
    if (cg->IsAlive() && cg->activeSelf_ && ch->parent_ == g->transform_) ActivateTree(cg);
  }
}

void Runtime::DeactivateTree(GameObject* g) {
  StopRoutinesOn(g);
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    if (c->live_) Disable(c);
  }
  auto children = g->transform_->children_;
  for (Transform* ch : children) {
    if (ch->gameObject_->activeSelf_) DeactivateTree(ch->gameObject_);
  }
}

void Runtime::Enable(Component* c) {
  c->live_ = true;
  // activeIndex_ is the component's slot in live_, which lets Disable clear it without a search.
  // It must be kept in step with the list.
  c->activeIndex_ = static_cast<int>(live_.size());
  live_.push_back(c);
  Guard([&] { c->OnEnable(); });
  // OnEnable may have disabled the component again. The startQueued_ flag keeps one that is
  // toggled before its first Start from being queued twice.
  if (c->live_ && !c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
  }
}

void Runtime::Disable(Component* c) {
  c->live_ = false;
  if (c->activeIndex_ >= 0) {
    // The slot is emptied and not erased, because a loop over live_ may be running and the other
    // components' indexes must stay valid. CompactLive closes the holes at the end of the frame.
    live_[c->activeIndex_] = nullptr;
    ++liveHoles_;
    c->activeIndex_ = -1;
  }
  Guard([&] { c->OnDisable(); });
}

void Runtime::SetActive(GameObject* g, bool active) {
  if (g->activeSelf_ == active) return;
  bool was = g->activeInHierarchy();
  g->activeSelf_ = active;
  if (g->pendingBuild_ || !g->IsAlive()) return;
  // Only a change of the effective state has consequences: switching an object on under an
  // inactive parent just records the flag, and ActivateTree reads it when the parent becomes
  // active.
  bool now = g->activeInHierarchy();
  if (was && !now) DeactivateTree(g);
  if (!was && now) ActivateTree(g);
}

void Runtime::SetEnabled(Component* c, bool on) {
  if (c->enabled_ == on) return;
  c->enabled_ = on;
  // Before Awake only the flag is kept; ActivateComponents looks at it when the object wakes.
  if (!c->IsAlive() || c->gameObject_->pendingBuild_ || !c->awoken_) return;
  if (on && !c->live_ && c->gameObject_->activeInHierarchy()) Enable(c);
  if (!on && c->live_) Disable(c);
}

void Runtime::Reparented(GameObject* g, bool wasActive) {
  if (g->pendingBuild_) return;
  bool now = g->activeInHierarchy();
  if (wasActive && !now) DeactivateTree(g);
  if (!wasActive && now) ActivateTree(g);
}

std::vector<GameObject*> Runtime::Subtree(GameObject* root) {
  // Depth first, parents before children, children in order: the order of teardown callbacks.
  std::vector<GameObject*> tree, pending{root};
  while (!pending.empty()) {
    GameObject* g = pending.back();
    pending.pop_back();
    tree.push_back(g);
    const auto& children = g->transform_->children_;
    // Pushed in reverse because the stack pops from the back: for children A and B, B goes in
    // first, so A and its whole subtree come out before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back((*it)->gameObject_);
  }
  return tree;
}

void Runtime::MoveToScene(GameObject* root, Scene* scene) {
  for (GameObject* g : Subtree(root)) {
    Scene* from = g->scene_;
    // Besides saving work, this ensures that the push below goes to a different vector, so the
    // iterator stays valid for the erase.
    if (from == scene) continue;
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                           [g](const std::unique_ptr<GameObject>& p) { return p.get() == g; });
    if (it == from->objects_.end()) continue;
    scene->objects_.push_back(std::move(*it));
    from->objects_.erase(it);
    g->scene_ = scene;
  }
}

void Runtime::BeginBuild() { ++building_; }

void Runtime::EndBuild() {
  if (--building_ > 0) return;
  // The list is taken out first, so a build begun inside a creation callback fills a fresh one.
  auto built = std::move(built_);
  built_.clear();
  for (GameObject* g : built) g->pendingBuild_ = false;
  // Every object of the build exists before the first creation callback runs.
  for (GameObject* g : built) {
    // Not ActivateTree: each object made during the build has its own entry in the list, in order
    // of creation.
    if (g->IsAlive() && g->activeInHierarchy()) ActivateComponents(g);
  }
}

// Takes the component out of the live list at once but only notes that OnDisable is owed;
// FlushDestroyed makes that call. The destroyQueued_ flag makes a second call do nothing.
void Runtime::MarkComponentDead(Component* c) {
  if (c->destroyQueued_) return;
  c->destroyQueued_ = true;
  if (c->live_) {
    c->live_ = false;
    if (c->activeIndex_ >= 0) {
      live_[c->activeIndex_] = nullptr;
      ++liveHoles_;
      c->activeIndex_ = -1;
    }
    c->disablePending_ = true;
  }
  StopRoutinesOf(c);
  CancelTimers(c);
  c->MarkDead();
}

void Runtime::MarkTreeDead(GameObject* g) {
  std::vector<GameObject*> tree = Subtree(g);
  for (GameObject* x : tree) {
    x->destroyQueued_ = true;
    for (auto& c : x->components_) MarkComponentDead(c.get());
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) (*it)->MarkDead();
}

void Runtime::Destroy(Object* o) {
  if (!o) return;
  if (auto* g = dynamic_cast<GameObject*>(o)) {
    if (g->destroyQueued_) return;
    MarkTreeDead(g);
    destroyQueue_.push_back(g);
    return;
  }
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
      return;
    }
    if (c->destroyQueued_) return;
    MarkComponentDead(c);
    destroyQueue_.push_back(c);
    return;
  }
  Debug::LogError("Destroy: the object is neither a GameObject nor a Component");
}

void Runtime::FreeObject(GameObject* g) {
  std::vector<GameObject*> tree = Subtree(g);
  // Unlinks the root from a surviving parent, whose child list would otherwise keep a dangling
  // pointer.
  if (Transform* p = g->transform_->parent_) {
    std::erase(p->children_, g->transform_);
  }
  // Children first so no object outlives its parent's memory.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* x = *it;
    Scene* sc = x->scene_;
    auto pos = std::find_if(sc->objects_.begin(), sc->objects_.end(),
                            [x](const std::unique_ptr<GameObject>& p) { return p.get() == x; });
    if (pos != sc->objects_.end()) sc->objects_.erase(pos);
  }
}

void Runtime::FlushDestroyed() {
  // Teardown callbacks may destroy more objects. Those land in the emptied queue and are handled
  // by another round of this loop.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Teardown callbacks for every object of the batch first, then free them all.
    std::vector<Component*> comps;
    for (Object* o : batch) {
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        for (GameObject* x : Subtree(g)) {
          for (auto& c : x->components_) comps.push_back(c.get());
        }
      } else {
        comps.push_back(static_cast<Component*>(o));
      }
    }
    for (Component* c : comps) {
      if (c->disablePending_) {
        // Cleared before the call because a component can be in comps twice, when it was destroyed
        // on its own and then its object too. The same holds for awoken_ and OnDestroy below.
        c->disablePending_ = false;
        Guard([&] { c->OnDisable(); });
      }
    }
    for (Component* c : comps) {
      // A component that never got Awake gets no OnDestroy either.
      if (c->awoken_ && c != c->gameObject_->transform_) Guard([&] { c->OnDestroy(); });
      c->awoken_ = false;
    }
    // Components first: one whose object goes in the same batch is freed with the object.
    std::vector<GameObject*> objects;
    for (Object* o : batch) {
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        objects.push_back(g);
        continue;
      }
      auto* c = static_cast<Component*>(o);
      GameObject* owner = c->gameObject_;
      // The owner may also have been destroyed by a callback just now; then it sits in the next
      // batch and still frees this component itself.
      if (owner->destroyQueued_) continue;
      auto& v = owner->components_;
      auto it = std::find_if(v.begin(), v.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
    }
    for (GameObject* g : objects) FreeObject(g);
  }
}

void Runtime::ForEachLive(void (Component::*fn)()) {
  // The size is fixed up front, so components enabled during the pass are first visited by the
  // next one. Access goes by index because the vector may reallocate meanwhile.
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || !c->started_) continue;
    try {
      (c->*fn)();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown exception");
    }
  }
}

void Runtime::StartPass() {
  // Repeats until the queue stays empty, so a component created inside a Start gets its own Start
  // in the same pass.
  while (!startQueue_.empty()) {
    auto q = std::move(startQueue_);
    startQueue_.clear();
    for (auto& r : q) {
      Component* c = r.get();
      if (!c) continue;
      c->startQueued_ = false;
      // One disabled while queued is dropped here; with startQueued_ cleared, its next Enable
      // queues it again.
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      Guard([&] { c->Start(); });
    }
  }
}

void Runtime::CompactLive() {
  if (liveHoles_ > 0) {
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
      if (live_[r]) {
        // Survivors keep their order and learn their new slot: for a, hole, b the result is a, b,
        // and the index of b goes from 2 to 1.
        live_[r]->activeIndex_ = static_cast<int>(w);
        live_[w++] = live_[r];
      }
    }
    live_.resize(w);
    liveHoles_ = 0;
  }
}

}  // namespace engine
