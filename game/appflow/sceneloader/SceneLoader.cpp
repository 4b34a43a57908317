/*
 * Runs start-up as a small state machine and scene loads as coroutines. Start checks the network
 * and enters LOADING_INIT, at once or when the popup is hidden; the states then chain to
 * LOADING_COMPLETE, which opens the garage from the boot scene or uncovers the current scene. Both
 * load methods check the target, raise Busy_ and start a coroutine that shows the panel, waits in
 * HeldLoad and lowers Busy_ again. The garage buttons go through the one registered instance.
 */
#include "game/appflow/sceneloader/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "engine/services/EngineAnalytics.h"
#include "game/appflow/LoadBar.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/profile/oddscripts/GameData.h"

using engine::Debug;
using State = SceneLoader::LoadingSceneState;

namespace {
constexpr float kLetInAt = 0.8f;
}  // namespace

void SceneLoader::Awake() {
  if (Instance && Instance.get() != this) {
    // The loader already running serves this scene too; the copy a level carries (so that the level
    // can also be started on its own) removes itself.
    duplicate_ = true;
    // The flag set above makes Start and OnDestroy of this copy do nothing, so it neither begins a
    // second start-up nor clears the running loader's Instance.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  Busy_ = false;
}

void SceneLoader::OnDestroy() {
  if (!duplicate_ && Instance.get() == this) Instance = nullptr;
}

void SceneLoader::Start() {
  if (duplicate_) return;
  engine::DontDestroyOnLoad(gameObject());
  StartFakeProgress();
  // The engine log stays on: its bracketed failure lines are how a broken store or scene shows.
  engine::AppInfo::SetTargetFrameRate(60);
  engine::Screen::SetSleepTimeout(-1);
  if (GameData::CheckInternetAvailability()) {
    SetLoadingSceneState(State::LOADING_INIT);
  } else if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) {
    // The popup may keep the action for long, so it holds a Ref and tests it before use in case
    // the loader has gone by then.
    engine::Ref<SceneLoader> self = this;
    popup->Show([self] {
      if (self) self->SetLoadingSceneState(State::LOADING_INIT);
    });
  } else {
    Debug::LogWarning("[SceneLoader] no network and no popup to say so; starting anyway");
    SetLoadingSceneState(State::LOADING_INIT);
  }
  if (AgeConsentPopup) AgeConsentPopup->SetActive(false);
}

bool SceneLoader::InBootScene() const {
  return !bootSceneName.empty() && engine::SceneManager::GetActiveScene().name() == bootSceneName;
}

void SceneLoader::SetLoadingSceneState(State newState) {
  if (newState == state_) return;
  // Stored before the switch because the cases call this method again: one call with LOADING_INIT
  // passes through LOADING_ASSETBUNDLES and returns with state_ at LOADING_COMPLETE.
  state_ = newState;
  switch (newState) {
    case State::LOADING_INIT:
      // The cross-promotion package is not part of the game; its start-up is skipped.
      GameData::SetGraphicQuality(GameData::GraphicQuality());
      SetLoadingSceneState(State::LOADING_ASSETBUNDLES);
      break;
    case State::LOADING_ASSETBUNDLES:
      StartFakeProgress();
      SetLoadingSceneState(State::LOADING_COMPLETE);
      break;
    case State::LOADING_COMPLETE:
      // In the boot scene the panel is left alone, since the load that starts here shows it and
      // hides it at its end.
      if (InBootScene()) {
        LoadLevelByName("Garage");
      } else {
        if (LoadPanel) LoadPanel->SetActive(false);
        Busy_ = false;
      }
      break;
    case State::LOADING_ERROR: {
      StopFakeProgress();
      SetFill(0.f);
      engine::Ref<SceneLoader> self = this;
      if (NoInternetPopup* popup = NoInternetPopup::Instance.get()) {
        popup->Show([self] {
          // The state is LOADING_ERROR until then, so the same-state test at the top lets this
          // retry through.
          if (self) self->SetLoadingSceneState(State::LOADING_ASSETBUNDLES);
        });
      }
      break;
    }
    case State::LOADING_STARTUP:
      break;
  }
}

void SceneLoader::SetFill(float f) {
  if (loadImg) loadImg->SetFillAmount(f);
}

void SceneLoader::StartFakeProgress() { LoadBar::Start(this, loadImg, fakeProgress_); }

void SceneLoader::StopFakeProgress() { LoadBar::Stop(this, fakeProgress_); }

SceneLoader* SceneLoader::EnsureExists() {
  if (Instance) return Instance.get();
  return engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
}

std::string SceneLoader::GetCurrSceneName() { return engine::SceneManager::GetActiveScene().name(); }

void SceneLoader::LoadLevelByName(std::optional<std::string> sceneName) {
  if (Busy_) return;
  std::string name = sceneName ? *sceneName : GetCurrSceneName();
  // Tested before Busy_ is raised: a refused name starts no coroutine, so nothing would lower the
  // flag and later loads would be ignored.
  if (!engine::SceneManager::IsRegistered(name)) {
    Debug::LogError("[SceneLoader].LoadLevelByName(): no scene named '" + name + "'");
    return;
  }
  Busy_ = true;
  for (engine::GameObject* canvas : engine::GameObject::FindGameObjectsWithTag("canvas")) canvas->SetActive(false);
  SceneName_ = name;
  StartCoroutine(AsyncLoadByName(name));
}

void SceneLoader::LoadLevelByID(int sceneID) {
  if (Busy_) return;
  if (engine::SceneManager::NameOfBuildIndex(sceneID).empty()) {
    Debug::LogError("[SceneLoader].LoadLevelByID(): no scene with build index " + std::to_string(sceneID));
    return;
  }
  Busy_ = true;
  SceneID_ = sceneID;
  StartCoroutine(AsyncLoadByID(sceneID));
}

// There is no wrap-around: from the last scene the index is one too high, and LoadLevelByID
// refuses it with a log line.
void SceneLoader::LoadNextScene() { LoadLevelByID(engine::SceneManager::GetActiveScene().buildIndex() + 1); }

void SceneLoader::LoadPreviousScene() { LoadLevelByID(engine::SceneManager::GetActiveScene().buildIndex() - 1); }

engine::Routine SceneLoader::HeldLoad(std::shared_ptr<engine::AsyncOperation> op) {
  // Without an operation the wait ends at once, and the calling coroutine still goes on to hide
  // the panel and lower Busy_.
  if (!op) co_return;
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    co_await engine::WaitForEndOfFrame{};
    // Progress of 0.75 keeps waiting, while 0.85 fills the bar and admits the scene. Testing the
    // flag first makes this happen once per load.
    if (!op->allowSceneActivation && op->progress() > kLetInAt) {
      SetFill(1.f);
      op->allowSceneActivation = true;
    }
  }
}

engine::Routine SceneLoader::AsyncLoadByName(std::string name) {
  // A load can begin while the game is paused or slowed; the reset keeps that time scale from
  // carrying over into the new scene.
  engine::Time::SetTimeScale(1.f);
  if (findCarContainer) {
    if (engine::GameObject* container = findCarContainer()) container->SetActive(false);
  }
  if (LoadPanel) LoadPanel->SetActive(true);
  StartFakeProgress();
  // Lets one frame finish with the panel switched on before the load begins.
  co_await engine::WaitForEndOfFrame{};
  co_await HeldLoad(engine::SceneManager::LoadSceneAsync(name));
  Debug::Log("[SceneLoader].AsyncLoadByName()");
  // Loads by name submit this once the scene is in; AsyncLoadByID does not.
  if (GameData::Instance) GameData::Instance->SubmitLevelAchieve();
  StopFakeProgress();
  if (LoadPanel) LoadPanel->SetActive(false);
  Busy_ = false;
}

engine::Routine SceneLoader::AsyncLoadByID(int id) {
  engine::Time::SetTimeScale(1.f);
  if (LoadPanel) LoadPanel->SetActive(true);
  StartFakeProgress();
  co_await engine::WaitForEndOfFrame{};
  co_await HeldLoad(engine::SceneManager::LoadSceneAsync(id));
  StopFakeProgress();
  if (LoadPanel) LoadPanel->SetActive(false);
  Busy_ = false;
}

void SceneLoader::ShowAgeConsentPopup() {
  SceneLoader* loader = Instance.get();
  if (!loader) return;
  engine::SystemLanguage lang = engine::AppInfo::systemLanguage();
  if (lang == engine::SystemLanguage::Russian || lang == engine::SystemLanguage::Ukrainian) {
    // These two system languages skip the question and are recorded as consenting; for others the
    // popup is shown, if there is one.
    loader->SetAgeConsentAndContinue(true);
  } else if (loader->AgeConsentPopup) {
    loader->AgeConsentPopup->SetActive(true);
  }
}

void SceneLoader::SetAgeConsentAndContinue(bool age_consent) {
  engine::EngineAnalytics::CustomEvent(std::string("Age consent : ") + (age_consent ? "True" : "False"));
  if (AgeConsentPopup) AgeConsentPopup->SetActive(false);
  GameData::SetAgeConsentAsked(true);
  GameData::SetAgeConsent(age_consent);
  // Comes after both consent values are stored, so whatever this opens can already read them.
  InitAds();
}

void SceneLoader::InitAds() { GameData::ShowSessionFirstDailyRewardPopup(); }

void Back2Garage::LoadGarage() {
  if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("Garage");
}

void ViydiPlz::VihodVGarazh() {
  if (!SceneLoader::Instance) return;
  SceneLoader::Instance->LoadLevelByName(SceneLoader::GetCurrSceneName() == "angar" ? "menu" : "angar 1");
}
