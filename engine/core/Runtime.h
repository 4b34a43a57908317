#pragma once
// The engine's process-wide state behind the static facades (Time, SceneManager, Loop, GameObject,
// Component, Resources, Routines). Engine code calls its operations; its state is private, and only
// the Time and Loop facades read and set the clock directly. The work is split by concern:
//   Runtime.cpp          the frame step, the clock and the timers behind Invoke and delayed Destroy
//   RuntimeObjects.cpp   activation, enabling, building, destruction and freeing of objects
//   RuntimeScenes.cpp    the loaded and persistent scenes and scene loads
//   RuntimeRoutines.cpp  scheduling, resuming and stopping routines and tasks
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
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
  // Tears everything down: routines stopped, every object destroyed and freed, a fresh runtime next.
  static void Reset();
  // Counts the runtimes made in this process; a fresh one after each Reset.
  long generation() const { return generation_; }
  // Runs `fn`, logging an exception that escapes it as the loop does for every callback.
  static void Guard(const std::function<void()>& fn);

  // ---- the frame, clock and timers -----------------------------------------------------------------
  void StepFrame(float realSeconds);
  long frame() const { return clock_.frame; }
  double gameTime() const { return clock_.time; }
  double realtime() const { return clock_.realtime; }
  struct Timer {
    Ref<Component> target;
    Ref<Object> destroyTarget;
    std::string method;
    double at = 0;
    float repeat = -1.f;
    bool cancelled = false;
  };
  // A timer due `delay` seconds of game time from now.
  void AddTimer(Timer t, float delay);
  // Cancels the timers calling `target` (those calling `method` only, when given).
  void CancelTimers(const Component* target, const std::string_view* method = nullptr);
  bool HasTimer(const Component* target, std::string_view method) const;
  // Work posted from other threads, run at the start of the next frame.
  void Post(std::function<void()> action);
  Event<>& afterFixedUpdate() { return afterFixedUpdate_; }
  Event<>& afterUpdate() { return afterUpdate_; }
  Event<>& afterLateUpdate() { return afterLateUpdate_; }
  Event<>& endOfFrame() { return endOfFrame_; }

  // ---- objects -------------------------------------------------------------------------------------
  GameObject* NewObject(std::string name, Scene* scene);
  void OnComponentAdded(Component* c);
  void SetActive(GameObject* g, bool active);
  void SetEnabled(Component* c, bool on);
  void Reparented(GameObject* g, bool wasActive);
  void MoveToScene(GameObject* root, Scene* scene);
  void Destroy(Object* o);
  // Objects made between these are woken together when the outermost build ends.
  void BeginBuild();
  void EndBuild();
  bool building() const { return building_ > 0; }
  void FlushDestroyed();
  template <class F>
  void ForEachLiveCall(F&& f) {
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (c && c->live_) Guard([&] { f(*c); });
    }
  }
  size_t liveCount() const { return live_.size() - liveHoles_; }

  // ---- scenes --------------------------------------------------------------------------------------
  Scene* activeScene() { return active_.get(); }
  Scene* persistentScene() { return persistent_.get(); }
  // Where new objects go.
  Scene* targetScene() { return active_.get(); }
  // A load applied at the start of the next frame; with `op`, spread over frames and held while
  // the operation does not allow activation.
  void RequestLoad(std::string name, std::shared_ptr<AsyncOperation> op);
  // A requested load has not let its scene in yet.
  bool loadPending() const { return !loads_.empty(); }
  Event<Scene&>& sceneLoaded() { return sceneLoaded_; }
  Event<const std::string&>& sceneUnloaded() { return sceneUnloaded_; }

  // ---- routines ------------------------------------------------------------------------------------
  void Schedule(const std::shared_ptr<detail::CoState>& s);
  void Resume(const std::shared_ptr<detail::CoState>& s);
  void Stop(const std::shared_ptr<detail::CoState>& s);
  void Complete(const std::shared_ptr<detail::CoState>& s);
  void StopRoutinesOf(const Component* c, const std::string* name = nullptr);
  void StopRoutinesOn(const GameObject* g);

 private:
  friend class Time;
  friend class Loop;
  Runtime();

  struct Clock {
    float timeScale = 1.f;
    float fixedDelta = 0.02f;
    float maxDelta = 1.f / 3.f;
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    float delta = 0, unscaledDelta = 0;
    long frame = 0;
    bool inFixed = false;
  };
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };

  // The frame.
  void RunPosted();
  void TickTimers();
  void Compact();
  // Objects.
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
  void ForEachLive(void (Component::*fn)());
  void CompactLive();
  // Scenes.
  void TickLoads();
  void ApplyLoad(const std::string& name);
  // Routines.
  void TickRoutines(int phase);
  void Finish(const std::shared_ptr<detail::CoState>& s);
  void CompactRoutines();
  void StopAllRoutines();

  long generation_ = 0;
  bool startupDone_ = false;
  Clock clock_;
  std::vector<Timer> timers_;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  Event<> afterFixedUpdate_, afterUpdate_, afterLateUpdate_, endOfFrame_;

  std::vector<Component*> live_;
  size_t liveHoles_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Object*> destroyQueue_;
  int building_ = 0;
  std::vector<GameObject*> built_;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<PendingLoad> loads_;
  Event<Scene&> sceneLoaded_;
  Event<const std::string&> sceneUnloaded_;

  std::vector<std::shared_ptr<detail::CoState>> routines_;
};

// Phases of the frame at which waiting routines are resumed.
inline constexpr int kRoutinePhaseFixed = 0;
inline constexpr int kRoutinePhaseUpdate = 1;
inline constexpr int kRoutinePhaseEnd = 2;

}  // namespace engine
