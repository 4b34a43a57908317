/*
 * The receiving half of the hand-over through the loading scene: Awake takes the target from the
 * preferences, then Start checks it and runs a coroutine that loads it while LoadingScreen shows
 * progress. LoadSceneGame shares that coroutine but keeps its own levelName; Delete loads
 * directly.
 */
#include "game/appflow/arenaloaders/TarvLoadScene.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/appflow/startup/LoadingScreen.h"

void TarvLoadScene::Awake() {
  // Replaces whatever levelName held; Start depends on this having run first.
  levelName = engine::PlayerPrefs::GetString(ArenaScenes::kSceneNameKey, ArenaScenes::kMenu);
  // The wait in LoadRoutine counts game time, so a scale left at 0 would hold it forever.
  engine::Time::SetTimeScale(1.f);
}

void TarvLoadScene::Start() { OnClick(); }

void TarvLoadScene::OnClick() {
  if (levelName.empty()) return;
  StartCoroutine(LoadRoutine(ArenaScenes::SceneOrMenu(levelName, TypeName()), wait));
}

void LoadSceneGame::OnClickFixed() {
  if (levelName.empty()) return;
  StartCoroutine(LoadRoutine(ArenaScenes::SceneOrMenu(levelName, TypeName()), 0.f));
}

engine::Routine TarvLoadScene::LoadRoutine(std::string target, float delay) {
  co_await engine::WaitForEndOfFrame{};
  if (delay > 0.f) co_await engine::WaitForSeconds{delay};
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(target);
  LoadingScreen* overlay = LoadingScreen::Instance.get();
  // The load was already requested above; leaving here skips the progress display.
  if (!op || !overlay) co_return;
  overlay->StartLabelUpdate(*this);
  while (!op->isDone()) {
    // Fetched again on each pass, because the overlay may go between frames.
    if (LoadingScreen* o = LoadingScreen::Instance.get()) o->UpdateProgress(op->progress());
    co_await engine::NextFrame{};
  }
}

void Delete::Start() {
  if (!levelName.empty()) engine::SceneManager::LoadScene(ArenaScenes::SceneOrMenu(levelName, TypeName()));
}
