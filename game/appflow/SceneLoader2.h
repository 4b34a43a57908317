#pragma once
// The newer scene loader: loads a scene behind its panel with a creeping bar, lets the arriving scene's
// objects finish their set-up (registered loading processes, waited for up to `maxTimeLoadAwait`),
// then declares the scene ready and runs the callbacks queued for that moment. Objects of the leaving
// scene may register unload processes that run while the next scene loads.
//
// Registrations hold weak handles and are pruned at every scene change, so nothing registered by an
// object that has gone ever runs. A scene that arrives without this loader (opened on its own, or by
// another loader) has its processes run and is declared ready in the same way, so its set-up never
// waits for a load that does not come.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/appflow/ISceneLoadingProcess.h"
#include "game/foundation/tamselutils/SceneReference.h"
#include "game/foundation/tamselutils/singletons/ComponentSingletonPersistent.h"

class SceneLoader2 : public Tamsel::Utils::Common::Singletons::ComponentSingletonPersistent<SceneLoader2> {
 public:
  enum class LoadingSceneState { InitializeLoading = 0, LoadingComplete = 1, LoadingError = 2 };

  template <class P>
  struct Registered {
    engine::Ref<const engine::Object> owner;
    bool hasOwner = false;
    P* process = nullptr;
    bool alive() const { return process && (!hasOwner || owner); }
  };
  struct Callback {
    engine::Ref<const engine::Object> owner;
    bool hasOwner = false;
    std::function<void()> run;
  };

  float maxTimeLoadAwait = 2.f;
  Tamsel::Utils::SceneReference garageScene;
  engine::Ref<engine::Image> loadImg;
  engine::Ref<engine::GameObject> loadPanel;

  // Ignored while busy; a scene the build lacks is refused with a log line before anything changes.
  // A callback given replaces the one waiting to run once the next scene is in.
  void LoadLevel(const Tamsel::Utils::SceneReference& sceneReference, std::function<void()> callback = nullptr);
  // The scene this loader loaded last (the active scene before its first load).
  void RestartLevel(std::function<void()> callback = nullptr);
  void LoadGarage();
  // Runs at once while the scene is ready, else once it is; skipped when `owner` has gone by then.
  void AddOnSceneReadyCallback(std::function<void()> callback, const engine::Object* owner = nullptr);
  // The component registering is the process; it is dropped if it goes before the process starts.
  template <class P>
  void RegisterSceneLoadingProcess(P* process) {
    _loadingProcesses.push_back({process, true, process});
  }
  template <class P>
  void RegisterSceneUnloadProcess(P* process) {
    _unloadProcesses.push_back({process, true, process});
  }
  static std::string GetCurrSceneName();

  bool IsSceneReady() const { return isSceneReady_; }
  bool busy() const { return _isBusy; }
  LoadingSceneState loadingSceneState() const { return _loadingSceneState; }
  const std::vector<Registered<ISceneLoadingProcess>>& loadingProcesses() const { return _loadingProcesses; }
  size_t queuedCallbacks() const { return _callBacks.size(); }

  void SetLoadingSceneState(LoadingSceneState newState);

  void Awake() override;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "SceneLoader2"; }

 private:
  bool IsInstance() const { return Instance() == this; }
  void Prune();
  void StartFakeProgress();
  void StopFakeProgress();
  void SetFill(float f);
  engine::Task<> Load(long epoch);
  engine::Task<> SceneLoadStep();
  engine::Task<> RunLoadingProcesses();
  engine::Task<> Arrive(long epoch);
  void SceneReady(long epoch);

  std::vector<Callback> _callBacks;
  std::function<void()> _onSceneLoadedAction;
  bool isSceneReady_ = false;
  std::string _sceneName;
  bool _isBusy = false;
  engine::RoutineHandle fakeProgress_;
  std::vector<Registered<ISceneLoadingProcess>> _loadingProcesses;
  std::vector<Registered<ISceneUnloadProcess>> _unloadProcesses;
  LoadingSceneState _loadingSceneState = LoadingSceneState::LoadingError;
  // Each load or arrival has its number; an older one that finishes late changes nothing.
  long epoch_ = 0;
  bool started_ = false;
  bool arrivalPending_ = false;
};
