#pragma once
// Component: behaviour attached to a GameObject, driven by the loop's callbacks.
//
// The lifecycle contract (each sentence pinned by the LifecycleTest case named after it):
// 1. Awake then OnEnable run at once inside AddComponent on an active object, then Start before the
//    first update, then each frame FixedUpdate, Update, LateUpdate. [CallbacksRunInEngineOrder]
// 2. On an inactive object nothing runs until the object is switched on. [InactiveObjectWakesOnlyWhenActivated]
// 3. A loaded scene creates every object before the first Awake, and runs every Awake and OnEnable
//    before any Start. [LoadedSceneCreatesEveryObjectBeforeAnyStart]
// 4. An instantiated prefab wakes as one tree once it is built. [InstantiateNamesCloneAndWakesWholeTree]
// 5. Switching an object off disables the components of its whole subtree, and switching it on enables
//    them again. [ParentSwitchOffDisablesChildrenAndBack]
// 6. A disabled component gets no update callbacks. [DisabledComponentGetsNoUpdates]
// 7. A disabled component's routines keep running; those of a switched-off object stop.
//    [RoutinesFollowTheObjectNotTheComponentSwitch]
// 8. Fixed steps follow game time: as many as it needs, none while it stands. [FixedStepsFollowGameTime]
// 9. Destroy makes the object read as absent at once; OnDisable and OnDestroy run at the end of the frame,
//    with no update in between, and then it is freed. [DestroyIsImmediateForRefsAndDeferredForMemory]
// 10. An object and its child destroyed in one frame are torn down and freed once each.
//     [DestroyingChildAndParentInOneFrameFreesEachOnce]
// 11. A routine stops when its owner is destroyed, even mid-frame. [DestroyStopsTheOwnersRoutinesAtOnce]
// 12. A scene load destroys the old scene's objects, so Refs to them read empty; objects marked to
//     survive loads live on. [RefReadsEmptyAfterSceneUnload] [SurvivorsOutliveSceneLoads]
// 13. An exception that escapes a callback is logged as an exception and the loop goes on.
//     [ExceptionInCallbackIsLoggedAndLoopGoesOn]
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collision;
class Collider;
class Routine;
struct RoutineHandle;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // Behaviour switch. A disabled component gets no update callbacks; its routines keep running.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines owned by this component; they stop when its object is switched off or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  RoutineHandle StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Calls a registered method by name after a delay of game time (see Methods).
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Engine callbacks, in the order the loop calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionStay(const Collision& /*c*/) {}
  virtual void OnCollisionExit(const Collision& /*c*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnTransformParentChanged() {}

  // The type name used by the field registry and method lookup; set when registered.
  virtual std::string_view TypeName() const;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;    // enabled, object active in hierarchy, and OnEnable has run
  bool destroyQueued_ = false;
  bool disablePending_ = false;
  int activeIndex_ = -1;  // slot in the runtime's list of live components
};

}  // namespace engine

#include "engine/core/GameObject.h"
