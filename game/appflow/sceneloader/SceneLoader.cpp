#include "game/appflow/sceneloader/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/profile/oddscripts/GameData.h"

using engine::Debug;

void SceneLoader::Awake() {
  if (Instance && Instance.get() != this) {
    // First instance wins; the copy a reloaded scene brings along removes itself.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void SceneLoader::OnDestroy() {
  if (!duplicate_ && Instance.get() == this) Instance = nullptr;
}

SceneLoader* SceneLoader::EnsureExists() {
  if (Instance) return Instance.get();
  auto* go = engine::GameObject::Create("SceneLoader");
  return go->AddComponent<SceneLoader>();
}

std::string SceneLoader::GetCurrSceneName() { return engine::SceneManager::GetActiveScene().name(); }

void SceneLoader::LoadLevelByName(std::optional<std::string> sceneName) {
  if (busy_) return;
  std::string name = sceneName ? *sceneName : GetCurrSceneName();
  if (!engine::SceneManager::IsRegistered(name)) {
    Debug::LogError("[SceneLoader].LoadLevelByName(): no scene named '" + name + "'");
    return;
  }
  BeginLoad(name);
}

void SceneLoader::LoadNextScene() {
  if (busy_) return;
  int next = engine::SceneManager::GetActiveScene().buildIndex() + 1;
  if (next < 0 || next >= engine::SceneManager::sceneCountInBuildSettings()) {
    Debug::LogError("[SceneLoader].LoadNextScene(): no scene after build index " + std::to_string(next - 1));
    return;
  }
  BeginLoad(engine::SceneManager::NameOfBuildIndex(next));
}

void SceneLoader::BeginLoad(const std::string& name) {
  busy_ = true;
  for (engine::GameObject* canvas : engine::GameObject::FindGameObjectsWithTag("canvas")) canvas->SetActive(false);
  engine::Time::SetTimeScale(1.f);
  if (findCarContainer) {
    if (engine::GameObject* container = findCarContainer()) container->SetActive(false);
  }
  if (loadingPanel) loadingPanel->SetActive(true);
  auto op = engine::SceneManager::LoadSceneAsync(name);
  if (!op) {
    busy_ = false;
    return;
  }
  StartCoroutine(WaitForLoad(op));
}

engine::Routine SceneLoader::WaitForLoad(std::shared_ptr<engine::AsyncOperation> op) {
  engine::AsyncOperation* raw = op.get();
  engine::WaitUntil done{[raw] { return raw->isDone(); }};
  co_await done;
  busy_ = false;
  if (loadingPanel) loadingPanel->SetActive(false);
  if (GameData::Instance) GameData::Instance->SubmitLevelAchieve();
}
