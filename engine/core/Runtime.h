#pragma once
// The engine's process-wide state behind the static facades (Time, SceneManager, Loop ...).
// Engine modules may use it; game code uses the facades.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

// The registered builder of a scene, or none.
SceneBuilder FindSceneBuilder(std::string_view name);

class Runtime {
 public:
  static Runtime& Get();
  static void Reset();
  // Counts the runtimes made in this process; a fresh one after each Reset.
  long generation() const { return generation_; }

  // Time.
  float timeScale = 1.f;
  float fixedDelta = 0.02f;
  float maxDelta = 1.f / 3.f;
  double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
  float delta = 0, unscaledDelta = 0;
  long frame = 0;
  bool inFixed = false;
  bool startupDone = false;

  // Scenes.
  Scene* activeScene() { return active_.get(); }
  Scene* persistentScene() { return persistent_.get(); }
  Scene* targetScene() { return active_.get(); }
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<PendingLoad> loads;

  // Object lifecycle.
  GameObject* NewObject(std::string name, Scene* scene);
  void OnComponentAdded(Component* c);
  void SetActive(GameObject* g, bool active);
  void SetEnabled(Component* c, bool on);
  void Reparented(GameObject* g, bool wasActive);
  void MoveToScene(GameObject* root, Scene* scene);
  void Destroy(Object* o);
  void BeginBuild();
  void EndBuild();
  bool building() const { return building_ > 0; }

  // Routines.
  void Schedule(const std::shared_ptr<detail::CoState>& s);
  void Resume(const std::shared_ptr<detail::CoState>& s);
  void Stop(const std::shared_ptr<detail::CoState>& s);
  void Complete(const std::shared_ptr<detail::CoState>& s);
  void StopRoutinesOf(const Component* c, const std::string* name = nullptr);
  void StopRoutinesOn(const GameObject* g);

  // Timers behind Invoke and delayed Destroy.
  struct Timer {
    Ref<Component> target;
    Ref<Object> destroyTarget;
    std::string method;
    double at = 0;
    float repeat = -1.f;
    bool cancelled = false;
  };
  std::vector<Timer> timers;

  // Posted from other threads.
  std::mutex postMutex;
  std::vector<std::function<void()>> posted;

  Event<> afterFixedUpdate, afterUpdate, afterLateUpdate, endOfFrame;
  Event<Scene&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  void StepFrame(float realSeconds);
  void ApplyLoad(const std::string& name);
  void ForEachLive(void (Component::*fn)());
  template <class F>
  void ForEachLiveCall(F&& f) {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->live_) Guard([&] { f(*c); });
    }
  }
  static void Guard(const std::function<void()>& fn);
  void FlushDestroyed();

  size_t liveCount() const { return live_.size() - liveHoles_; }

 private:
  Runtime();
  // The object and everything under it, parents first: the one walk behind moves, teardown and freeing.
  static std::vector<GameObject*> Subtree(GameObject* root);
  void ActivateTree(GameObject* g);
  void ActivateComponents(GameObject* g);
  void DeactivateTree(GameObject* g);
  void Enable(Component* c);
  void Disable(Component* c);
  void MarkComponentDead(Component* c);
  void MarkTreeDead(GameObject* g);
  void FreeObject(GameObject* g);
  void StartPass();
  void TickRoutines(int phase);
  void TickTimers();
  void Compact();
  void Finish(const std::shared_ptr<detail::CoState>& s);

  long generation_ = 0;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Component*> live_;
  size_t liveHoles_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> pendingDisable_;  // live when destroyed: OnDisable still owed
  int building_ = 0;
  std::vector<GameObject*> built_;
  std::vector<std::shared_ptr<detail::CoState>> routines_;

  friend class GameObject;
  friend class Component;
};

}  // namespace engine
