#include "engine/core/Runtime.h"
#include "engine/core/RuntimeEpoch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::unique_ptr<Runtime> g_runtime;
constexpr int kPhaseFixed = 0;
constexpr int kPhaseUpdate = 1;
constexpr int kPhaseEnd = 2;
}  // namespace

Runtime::Runtime()
    : active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

Runtime& Runtime::Get() {
  static long made = 0;
  if (!g_runtime) {
    g_runtime.reset(new Runtime());
    g_runtime->generation_ = ++made;
  }
  return *g_runtime;
}

bool RuntimeEpoch::Renewed() {
  long now = Runtime::Get().generation();
  if (seen_ == now) return false;
  seen_ = now;
  return true;
}

void Runtime::Reset() {
  if (!g_runtime) return;
  Runtime& rt = *g_runtime;
  for (auto& s : std::vector(rt.routines_)) rt.Stop(s);
  for (Scene* sc : {rt.active_.get(), rt.persistent_.get()}) {
    for (GameObject* root : sc->GetRootGameObjects()) rt.Destroy(root);
  }
  rt.FlushDestroyed();
  g_runtime.reset();
}

void Runtime::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

// ---- objects ---------------------------------------------------------------------------------------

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
  if (g->pendingBuild_ || !g->activeInHierarchy()) return;
  c->awoken_ = true;
  Guard([&] { c->Awake(); });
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
    if (!g->IsAlive() || !g->activeInHierarchy()) return;
  }
}

void Runtime::ActivateTree(GameObject* g) {
  if (!g->IsAlive() || !g->activeInHierarchy()) return;
  ActivateComponents(g);
  auto children = g->transform_->children_;  // callbacks may reparent
  for (Transform* ch : children) {
    GameObject* cg = ch->gameObject_;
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
  c->activeIndex_ = static_cast<int>(live_.size());
  live_.push_back(c);
  Guard([&] { c->OnEnable(); });
  if (c->live_ && !c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
  }
}

void Runtime::Disable(Component* c) {
  c->live_ = false;
  if (c->activeIndex_ >= 0) {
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
  bool now = g->activeInHierarchy();
  if (was && !now) DeactivateTree(g);
  if (!was && now) ActivateTree(g);
}

void Runtime::SetEnabled(Component* c, bool on) {
  if (c->enabled_ == on) return;
  c->enabled_ = on;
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
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back((*it)->gameObject_);
  }
  return tree;
}

void Runtime::MoveToScene(GameObject* root, Scene* scene) {
  for (GameObject* g : Subtree(root)) {
    Scene* from = g->scene_;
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
  auto built = std::move(built_);
  built_.clear();
  for (GameObject* g : built) g->pendingBuild_ = false;
  // Every object of the build exists before the first creation callback runs.
  for (GameObject* g : built) {
    if (g->IsAlive() && g->activeInHierarchy()) ActivateComponents(g);
  }
}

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
  for (auto& t : timers) {
    if (t.target.get() == c) t.cancelled = true;
  }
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
        c->disablePending_ = false;
        Guard([&] { c->OnDisable(); });
      }
    }
    for (Component* c : comps) {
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
      if (owner->destroyQueued_) continue;
      auto& v = owner->components_;
      auto it = std::find_if(v.begin(), v.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
    }
    for (GameObject* g : objects) FreeObject(g);
  }
}

// ---- the frame -------------------------------------------------------------------------------------

void Runtime::ForEachLive(void (Component::*fn)()) {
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
  while (!startQueue_.empty()) {
    auto q = std::move(startQueue_);
    startQueue_.clear();
    for (auto& r : q) {
      Component* c = r.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      Guard([&] { c->Start(); });
    }
  }
}

void Runtime::TickTimers() {
  size_t n = timers.size();
  for (size_t i = 0; i < n; ++i) {
    if (timers[i].cancelled || time + 1e-9 < timers[i].at) continue;
    Timer t = timers[i];
    if (t.repeat > 0) {
      timers[i].at += std::max(t.repeat, 1e-4f);
    } else {
      timers[i].cancelled = true;
    }
    if (Object* o = t.destroyTarget.get()) {
      Destroy(o);
    } else if (Component* c = t.target.get()) {
      Guard([&] {
        if (!Methods::Call(*c, t.method)) {
          Debug::LogError("Trying to Invoke method: " + std::string(c->TypeName()) + "." + t.method +
                          " couldn't be called.");
        }
      });
    }
  }
  std::erase_if(timers, [](const Timer& t) { return t.cancelled; });
}

void Runtime::StepFrame(float realSeconds) {
  if (!(realSeconds >= 0.f) || !std::isfinite(realSeconds)) realSeconds = 0.f;
  ++frame;
  unscaledDelta = realSeconds;
  realtime += realSeconds;
  unscaledTime += realSeconds;
  delta = std::min(realSeconds, maxDelta) * timeScale;
  time += delta;
  Input::BeginFrame();

  std::vector<std::function<void()>> actions;
  {
    std::lock_guard<std::mutex> lock(postMutex);
    actions.swap(posted);
  }
  for (auto& a : actions) Guard(a);

  // Scene loads requested last frame.
  if (!loads.empty()) {
    auto pending = std::move(loads);
    loads.clear();
    for (auto& l : pending) {
      if (!l.op) {
        ApplyLoad(l.name);
        continue;
      }
      auto& op = *l.op;
      if (op.framesLeft_ > 0) {
        --op.framesLeft_;
        op.progress_ = std::min(0.9f, op.progress_ + 0.45f);
        loads.push_back(l);
      } else if (!op.allowSceneActivation) {
        op.progress_ = 0.9f;
        loads.push_back(l);
      } else {
        ApplyLoad(l.name);
        op.progress_ = 1.f;
        op.done_ = true;
        auto keep = l.op;
        Guard([&] { keep->completed.Invoke(*keep); });
      }
    }
  }

  StartPass();
  while (fixedTime + fixedDelta <= time + 1e-7) {
    fixedTime += fixedDelta;
    inFixed = true;
    ForEachLive(&Component::FixedUpdate);
    Guard([&] { afterFixedUpdate.Invoke(); });
    TickRoutines(kPhaseFixed);
    inFixed = false;
    StartPass();
  }
  ForEachLive(&Component::Update);
  TickTimers();
  TickRoutines(kPhaseUpdate);
  Guard([&] { afterUpdate.Invoke(); });
  ForEachLive(&Component::LateUpdate);
  Guard([&] { afterLateUpdate.Invoke(); });
  TickRoutines(kPhaseEnd);
  Guard([&] { endOfFrame.Invoke(); });
  FlushDestroyed();
  Compact();
}

void Runtime::Compact() {
  if (liveHoles_ > 0) {
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
      if (live_[r]) {
        live_[r]->activeIndex_ = static_cast<int>(w);
        live_[w++] = live_[r];
      }
    }
    live_.resize(w);
    liveHoles_ = 0;
  }
  std::erase_if(routines_, [](const std::shared_ptr<detail::CoState>& s) {
    if (s->running) return false;
    if (s->done || s->stopped) {
      s->scheduled = false;
      return true;
    }
    return false;
  });
}

void Runtime::ApplyLoad(const std::string& name) {
  std::string old = active_->name();
  bool hadScene = active_->buildIndex() >= 0 || !active_->objects_.empty();
  for (GameObject* root : active_->GetRootGameObjects()) Destroy(root);
  FlushDestroyed();
  active_->loaded_ = false;
  int index = SceneManager::BuildIndexOf(name);
  active_ = std::make_unique<Scene>(name, index);
  if (hadScene) Guard([&] { sceneUnloaded.Invoke(old); });
  SceneBuilder build = FindSceneBuilder(name);
  BeginBuild();
  Guard([&] {
    if (build) build(*active_);
  });
  EndBuild();
  Guard([&] { sceneLoaded.Invoke(*active_); });
}

// ---- routines --------------------------------------------------------------------------------------

void Runtime::Schedule(const std::shared_ptr<detail::CoState>& s) {
  if (s->scheduled) return;
  s->scheduled = true;
  routines_.push_back(s);
}

void Runtime::Resume(const std::shared_ptr<detail::CoState>& s) {
  if (s->done || s->stopped || s->running || !s->handle) return;
  auto keep = s;
  s->wait = detail::WaitKind::None;
  s->pred = nullptr;
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->stopped) {
    if (s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
    return;
  }
  if (s->handle.done()) Finish(s);
}

void Runtime::Finish(const std::shared_ptr<detail::CoState>& s) {
  s->done = true;
  if (s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  auto parent = s->parent.lock();
  bool awaited = parent && parent->wait == detail::WaitKind::Child && parent->child == s;
  if (s->error && (!s->isTask || !awaited)) {
    try {
      std::rethrow_exception(s->error);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown exception in a routine");
    }
    if (!s->isTask) s->error = nullptr;
  }
  if (awaited) {
    parent->child.reset();
    Resume(parent);
  }
}

void Runtime::Complete(const std::shared_ptr<detail::CoState>& s) { Finish(s); }

void Runtime::Stop(const std::shared_ptr<detail::CoState>& s) {
  if (s->done || s->stopped) return;
  s->stopped = true;
  if (auto child = s->child) {
    s->child.reset();
    Stop(child);
  }
  if (!s->running && s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  auto parent = s->parent.lock();
  if (parent && parent->wait == detail::WaitKind::Child && parent->child == s) {
    parent->child.reset();
    Resume(parent);  // a task sees the cancellation; a routine goes on
  }
}

void Runtime::StopRoutinesOf(const Component* c, const std::string* name) {
  for (auto& s : std::vector(routines_)) {
    if (!s->hasOwner || s->done || s->stopped || s->owner.get() != c) continue;
    if (name && s->name != *name) continue;
    Stop(s);
  }
}

void Runtime::StopRoutinesOn(const GameObject* g) {
  for (auto& s : std::vector(routines_)) {
    if (!s->hasOwner || s->done || s->stopped) continue;
    Component* o = s->owner.get();
    if (o && o->gameObject() == g) Stop(s);
  }
}

void Runtime::TickRoutines(int phase) {
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    auto s = routines_[i];
    if (s->done || s->stopped || s->running || !s->handle) continue;
    if (s->hasOwner && !s->owner.get()) {
      Stop(s);
      continue;
    }
    bool ready = false;
    switch (s->wait) {
      case detail::WaitKind::Frame: ready = phase == kPhaseUpdate && frame > s->frame; break;
      case detail::WaitKind::EndOfFrame: ready = phase == kPhaseEnd; break;
      case detail::WaitKind::FixedStep: ready = phase == kPhaseFixed; break;
      case detail::WaitKind::GameTime: ready = phase == kPhaseUpdate && time + 1e-7 >= s->until; break;
      case detail::WaitKind::RealTime: ready = phase == kPhaseUpdate && realtime + 1e-7 >= s->until; break;
      case detail::WaitKind::Predicate:
        if (phase == kPhaseUpdate) {
          try {
            ready = s->pred && s->pred();
          } catch (const std::exception& e) {
            Debug::LogException(e);
            Stop(s);
          } catch (...) {
            Debug::LogException("unknown exception in a wait predicate");
            Stop(s);
          }
        }
        break;
      default: break;
    }
    if (ready) Resume(s);
  }
}

namespace detail {
CoState::~CoState() {
  if (handle) handle.destroy();
}
void Schedule(const std::shared_ptr<CoState>& s) { Runtime::Get().Schedule(s); }
void ResumeNow(const std::shared_ptr<CoState>& s) { Runtime::Get().Resume(s); }
void Stop(const std::shared_ptr<CoState>& s) { Runtime::Get().Stop(s); }
void Complete(const std::shared_ptr<CoState>& s) { Runtime::Get().Complete(s); }
long CurrentFrame() { return Runtime::Get().frame; }
double CurrentGameTime() { return Runtime::Get().time; }
double CurrentRealTime() { return Runtime::Get().realtime; }
std::shared_ptr<CoState> Lock(CoState* s) { return s->shared_from_this(); }
void FinishEager(CoState* s) noexcept {
  auto keep = s->shared_from_this();
  Runtime::Get().Complete(keep);
}
}  // namespace detail

}  // namespace engine
