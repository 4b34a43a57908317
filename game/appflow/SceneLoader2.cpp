/*
 * Drives scene changes: LoadLevel starts Load, which runs the leaving scene's processes beside the
 * engine load, then the arriving scene's processes, then SceneReady. Scenes that arrive without
 * LoadLevel are noted by the sceneLoaded handler, and Update starts Arrive for them. Both paths
 * share _isBusy, which turns away further requests, and epoch_, which lets only the newest run
 * declare the scene ready. Awake and Start must both have run on the surviving instance before
 * Update does anything.
 */
#include "game/appflow/SceneLoader2.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "game/appflow/LoadBar.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/profile/oddscripts/GameData.h"

using engine::Debug;
using engine::Task;
using State = SceneLoader2::LoadingSceneState;

namespace {
constexpr float kBeforeLoad = 0.2f;
constexpr float kPoll = 0.1f;
constexpr float kLetInAt = 0.8f;
constexpr float kBeforeProcesses = 0.2f;

// A failing step is logged and does not stop the load.
void Guard(const char* what, const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[SceneLoader2] ") + what + " failed: " + e.what());
  }
}

// Wrapping each process separately means one that throws counts as finished, and the others are
// still waited for.
Task<> Guarded(Task<> task) {
  try {
    co_await task;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[SceneLoader2] a loading process failed: ") + e.what());
  }
}
}  // namespace

void SceneLoader2::Awake() {
  ComponentSingletonPersistent::Awake();
  // A duplicate must not subscribe, or each scene event would be handled twice.
  if (!IsInstance()) return;
  _isBusy = false;
  engine::SceneManager::sceneUnloaded().Add(this, [this](const std::string&) { Prune(); });
  engine::SceneManager::sceneLoaded().Add(this, [this](engine::Scene&) {
    // Load runs the processes of its own scenes, so only arrivals outside it are marked.
    if (!_isBusy) arrivalPending_ = true;
  });
}

void SceneLoader2::Prune() {
  isSceneReady_ = false;
  std::erase_if(_loadingProcesses, [](const auto& r) { return !r.alive(); });
  std::erase_if(_unloadProcesses, [](const auto& r) { return !r.alive(); });
  // Callbacks registered without an owner are kept, since nothing tells when they expire.
  std::erase_if(_callBacks, [](const Callback& c) { return c.hasOwner && !c.owner; });
}

void SceneLoader2::Start() {
  if (!IsInstance()) return;
  started_ = true;
  GameData::ShowSessionFirstDailyRewardPopup();
  StartFakeProgress();
  // The engine log stays on: its bracketed failure lines are how a broken store or scene shows.
  engine::AppInfo::SetTargetFrameRate(60);
  engine::Screen::SetSleepTimeout(-1);
  GameData::SetGraphicQuality(GameData::GraphicQuality());
  if (GameData::CheckInternetAvailability()) {
    SetLoadingSceneState(State::InitializeLoading);
  } else if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) {
    // The popup may hold the callback longer than this loader lives, so it captures a Ref and
    // tests it.
    engine::Ref<SceneLoader2> self = this;
    popup->Show([self] {
      if (self) self->SetLoadingSceneState(State::InitializeLoading);
    });
  } else {
    Debug::LogWarning("[SceneLoader2] no network and no popup to say so; starting anyway");
    SetLoadingSceneState(State::InitializeLoading);
  }
}

void SceneLoader2::SetLoadingSceneState(State newState) {
  // Entering the current state again does nothing, so a retry works only from a different state.
  if (newState == _loadingSceneState) return;
  _loadingSceneState = newState;
  switch (newState) {
    case State::InitializeLoading:
      StartFakeProgress();
      // The nested call moves straight on; InitializeLoading is never the resting state here.
      SetLoadingSceneState(State::LoadingComplete);
      break;
    case State::LoadingComplete:
      if (engine::SceneManager::GetActiveScene().buildIndex() == 0) {
        LoadGarage();
        // Busy means a load is under way and will finish the job. If the garage scene is not
        // registered, LoadLevel returns without setting the flag and the current scene is made
        // ready instead.
        if (_isBusy) break;
      }
      if (loadPanel) loadPanel->SetActive(false);
      _isBusy = false;
      // Makes the next Update run Arrive, so the scene already open gets its processes and
      // callbacks too.
      arrivalPending_ = true;
      break;
    case State::LoadingError: {
      StopFakeProgress();
      SetFill(0.f);
      engine::Ref<SceneLoader2> self = this;
      if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) {
        popup->Show([self] {
          if (self) self->SetLoadingSceneState(State::InitializeLoading);
        });
      }
      break;
    }
  }
}

void SceneLoader2::Update() {
  if (!IsInstance() || !started_ || !arrivalPending_ || _isBusy) return;
  arrivalPending_ = false;
  // Raising the epoch makes any earlier run stale.
  Arrive(++epoch_).BindOwner(this);
}

void SceneLoader2::SetFill(float f) {
  if (loadImg) loadImg->SetFillAmount(f);
}

void SceneLoader2::StartFakeProgress() { LoadBar::Start(this, loadImg, fakeProgress_); }

void SceneLoader2::StopFakeProgress() { LoadBar::Stop(this, fakeProgress_); }

std::string SceneLoader2::GetCurrSceneName() { return engine::SceneManager::GetActiveScene().name(); }

void SceneLoader2::LoadLevel(const Tamsel::Utils::SceneReference& sceneReference, std::function<void()> callback) {
  // A request during a load is dropped together with its callback, not queued.
  if (_isBusy) return;
  std::string name = sceneReference.ToString();
  // Checked before any state changes, so an unknown name leaves the loader free for the next
  // request.
  if (!engine::SceneManager::IsRegistered(name)) {
    Debug::LogError("[SceneLoader2].LoadLevel(): no scene named '" + name + "'");
    return;
  }
  _isBusy = true;
  // Load does the arrival work itself; a mark left standing would start a second round.
  arrivalPending_ = false;
  if (callback) _onSceneLoadedAction = std::move(callback);
  _sceneName = name;
  // An Arrive still in progress sees the new epoch and ends without declaring its scene ready.
  Load(++epoch_).BindOwner(this);
}

void SceneLoader2::RestartLevel(std::function<void()> callback) {
  // _sceneName is empty until the first LoadLevel succeeds, hence the fallback to the active
  // scene.
  std::string name = _sceneName.empty() ? GetCurrSceneName() : _sceneName;
  LoadLevel(Tamsel::Utils::SceneReference(name), std::move(callback));
}

void SceneLoader2::LoadGarage() { LoadLevel(garageScene); }

void SceneLoader2::AddOnSceneReadyCallback(std::function<void()> callback, const engine::Object* owner) {
  // Late callers run at once, because the queue is emptied only when a scene becomes ready.
  if (isSceneReady_) {
    Guard("a scene-ready callback", callback);
    return;
  }
  _callBacks.push_back({owner, owner != nullptr, std::move(callback)});
}

Task<> SceneLoader2::SceneLoadStep() {
  Task<> settle = engine::Tasks::Delay(kPoll);
  co_await settle;
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(_sceneName);
  if (!op) {
    StopFakeProgress();
    if (loadPanel) loadPanel->SetActive(false);
    _isBusy = false;
    co_return;
  }
  // Activation is held back until progress passes 0.8, so the bar can show full first: 0.79 waits
  // for another poll, 0.81 lets the scene in.
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    if (!op->allowSceneActivation && op->progress() > kLetInAt) {
      SetFill(1.f);
      op->allowSceneActivation = true;
    }
    Task<> poll = engine::Tasks::Delay(kPoll);
    co_await poll;
  }
}

Task<> SceneLoader2::RunLoadingProcesses() {
  std::vector<Task<>> running;
  // Taken now: a process may register further ones; those wait for the next load.
  auto processes = std::exchange(_loadingProcesses, {});
  for (auto& p : processes) {
    // An owner can be destroyed between registering and this point, and its process must not be
    // called then.
    if (!p.alive()) continue;
    try {
      running.push_back(Guarded(p.process->StartLoadProcess()));
    } catch (const std::exception& e) {
      Debug::LogError(std::string("[SceneLoader2] a loading process failed: ") + e.what());
    }
  }
  if (!running.empty()) {
    // The time limit keeps a process that never finishes from holding the load panel up for good.
    Task<bool> all = engine::Tasks::WithTimeout(engine::Tasks::WhenAll(std::move(running)), maxTimeLoadAwait);
    co_await all;
  }
}

Task<> SceneLoader2::Load(long epoch) {
  isSceneReady_ = false;
  // A scene left in pause or slow motion would otherwise pass its time scale on to the next.
  engine::Time::SetTimeScale(1.f);
  if (loadPanel) loadPanel->SetActive(true);
  StartFakeProgress();
  Task<> before = engine::Tasks::Delay(kBeforeLoad);
  co_await before;

  // Taken now: the arriving scene's objects register theirs while it is let in, for the next load.
  auto unloading = std::exchange(_unloadProcesses, {});
  std::vector<Task<>> leaving;
  for (auto& p : unloading) {
    if (p.alive()) leaving.push_back(Guarded(p.process->StartUnloadProcess()));
  }
  // The engine load joins the same list, so leaving processes and loading overlap and the slower
  // one decides when to go on.
  leaving.push_back(SceneLoadStep());
  Task<> loaded = engine::Tasks::WhenAll(std::move(leaving));
  co_await loaded;

  // Runs before the arriving scene's processes. Emptying the member first makes the action fire
  // once.
  Guard("the on-loaded action", std::exchange(_onSceneLoadedAction, {}));
  Task<> settle = engine::Tasks::Delay(kBeforeProcesses);
  co_await settle;
  Task<> processes = RunLoadingProcesses();
  co_await processes;
  SceneReady(epoch);
}

Task<> SceneLoader2::Arrive(long epoch) {
  isSceneReady_ = false;
  // One frame first, so the arriving objects have started and queued what they wait for.
  Task<> frame = engine::Tasks::Yield();
  co_await frame;
  // A LoadLevel may have started during that frame; the queued processes are then left for Load to
  // take.
  if (epoch != epoch_) co_return;
  Task<> processes = RunLoadingProcesses();
  co_await processes;
  SceneReady(epoch);
}

void SceneLoader2::SceneReady(long epoch) {
  // A stale run must not hide the panel or clear _isBusy while a newer load is using them.
  if (epoch != epoch_) return;
  StopFakeProgress();
  if (loadPanel) loadPanel->SetActive(false);
  _isBusy = false;
  // Both flags are set before the callbacks run, so a callback may call LoadLevel, and one it
  // registers runs immediately.
  isSceneReady_ = true;
  std::vector<Callback> now = std::exchange(_callBacks, {});
  for (Callback& c : now) {
    // Owners can vanish after the last Prune, so each is tested again here.
    if (c.hasOwner && !c.owner) continue;
    Guard("a scene-ready callback", c.run);
  }
}
