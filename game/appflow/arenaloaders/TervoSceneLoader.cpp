/*
 * Runs the arena menu's choice of what to play. Browsing moves currentScene_ through scenes,
 * passes over locations banned in the mode held by isDerby_, and refreshes the labels, picture and
 * stored location. The load methods pick a name, mostly from their own lists, and all but the test
 * derby go through LoadByName, which stores it for the loading scene to read. Sprites, bans and
 * coin counts are matched to scenes by index, so these lists must keep the same order.
 */
#include "game/appflow/arenaloaders/TervoSceneLoader.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/locale/Localization.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "game/services/AnalyticsEventer.h"

using engine::PlayerPrefs;

namespace Tervo {

namespace {
template <class T>
const T* At(const std::vector<T>& list, int i) {
  // The result points into the list, so it holds only while the list is unchanged; null means the
  // index is out of range.
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}
void LogMissing(const char* what, int index) {
  engine::Debug::LogWarning(std::string("[SceneLoader] no ") + what + " at index " + std::to_string(index));
}
}  // namespace

void SceneLoader::Awake() {
  Instance = this;
  // The length given to coinsScenesHave limits what is read: with 3 slots and 5 scenes, only the
  // first 3 counts are fetched.
  for (size_t i = 0; i < coinsScenesHave.size() && i < scenes.size(); ++i) {
    coinsScenesHave[i] = PlayerPrefs::GetInt(std::string(ArenaScenes::kCoinsFromKey) + scenes[i], 0);
  }
}

void SceneLoader::Start() {
  // The menu starts in derby mode, overwriting any mode stored earlier.
  PlayerPrefs::SetInt(ArenaScenes::kIsDerbyKey, 1);
  isDerby_ = true;
  engine::Time::SetTimeScale(1.f);
}

void SceneLoader::OnDestroy() {
  // A newer loader may have taken Instance already, so only the current holder clears it.
  if (Instance.get() == this) Instance = nullptr;
}

void SceneLoader::LoadByName(const std::string& levelName) {
  PlayerPrefs::SetString(ArenaScenes::kSceneNameKey, ArenaScenes::SceneOrMenu(levelName, "SceneLoader"));
  if (loading) loading->SetActive(true);
  // Loading waits for the end of the frame so that the panel switched on above can appear first.
  StartCoroutine(LoadAfterFrame(ArenaScenes::kLoadingBetween));
}

engine::Routine SceneLoader::LoadAfterFrame(std::string target) {
  co_await engine::WaitForEndOfFrame{};
  engine::SceneManager::LoadScene(target);
}

void SceneLoader::LoadCurrentScene() {
  if (const std::string* s = At(scenes, currentScene_)) {
    LoadByName(*s);
  } else {
    LogMissing("location", currentScene_);
  }
}

void SceneLoader::LoadDerby() {
  if (scenesDerby.empty()) return LogMissing("derby arena", 0);
  LoadByName(scenesDerby[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(scenesDerby.size())))]);
}

void SceneLoader::LoadFree() {
  if (scenesFree.empty()) return LogMissing("free-ride map", 0);
  LoadByName(scenesFree[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(scenesFree.size())))]);
}

void SceneLoader::LoadLocation(int index) {
  const std::string* s = At(scenesFree, index);
  if (!s) return LogMissing("free-ride map", index);
  // Here the key holds an index into scenesFree; ApplyScene writes an index into scenes under the
  // same key.
  PlayerPrefs::SetInt(ArenaScenes::kCurrentLocationKey, index);
  LoadByName(*s);
}

void SceneLoader::LoadFallcars() {
  AnalyticsEventer::AddLog("Open_FallCars");
  LoadByName(sceneFallcars);
}

void SceneLoader::LoadChallenge(int index) {
  const std::string* s = At(scenesChallenges, index);
  if (!s) return LogMissing("challenge", index);
  // The logged number counts from 1: index 4 logs Open_challenge_5, while the stored value stays
  // 4.
  AnalyticsEventer::AddLog("Open_challenge_" + std::to_string(index + 1));
  PlayerPrefs::SetInt(ArenaScenes::kCurrentChallengeKey, index);
  LoadByName(*s);
}

void SceneLoader::LoadTestDerby() {
  // Bypasses LoadByName, so there is no name check, no panel and no wait for the frame's end.
  PlayerPrefs::SetString(ArenaScenes::kSceneNameKey, ArenaScenes::kTestDerby);
  engine::SceneManager::LoadScene(ArenaScenes::kLoadingBetween);
}

bool SceneLoader::IsBanned(int index) const {
  const std::vector<bool>& bans = isDerby_ ? isBanDerby : isBanFree;
  // An index past the end of the ban list counts as allowed, so an empty list bans nothing.
  return index >= 0 && index < static_cast<int>(bans.size()) && bans[static_cast<size_t>(index)];
}

void SceneLoader::ApplyScene() {
  const std::string* s = At(scenes, currentScene_);
  if (!s) return LogMissing("location", currentScene_);
  if (sceneName) sceneName->SetText(engine::Localization::Text("Locs/" + *s));
  if (sceneBG) {
    if (const std::string* sprite = At(scenesSprites, currentScene_)) sceneBG->spriteName = *sprite;
  }
  if (coinsAmount) {
    const int* have = At(coinsScenesHave, currentScene_);
    const int* need = At(coinsScenesNeed, currentScene_);
    // A missing entry counts as 0, so a location with 3 coins and no listed need shows 3/0.
    coinsAmount->SetText(std::to_string(have ? *have : 0) + "/" + std::to_string(need ? *need : 0));
  }
  PlayerPrefs::SetInt(ArenaScenes::kCurrentLocationKey, currentScene_);
}

void SceneLoader::Browse(int dir) {
  int n = static_cast<int>(scenes.size());
  if (n == 0) return;
  for (int step = 0; step < n; ++step) {
    // Adding n keeps a step to the left in range: with n = 5, going from 0 by -1 gives -1, then 4.
    // Banned locations passed on the way are applied too, and after n steps the walk is back where
    // it began.
    currentScene_ = ((currentScene_ + dir) % n + n) % n;
    ApplyScene();
    if (!IsBanned(currentScene_)) return;
  }
  engine::Debug::LogWarning(std::string("[SceneLoader] every location is banned for ") +
                            (isDerby_ ? "the derby" : "free ride"));
}

void SceneLoader::BtnSceneRight() { Browse(1); }
void SceneLoader::BtnSceneLeft() { Browse(-1); }

void SceneLoader::SelectDerby() {
  ApplyScene();
  PlayerPrefs::SetInt(ArenaScenes::kIsDerbyKey, 1);
  isDerby_ = true;
  // The check reads isDerby_, so it must follow the assignment; a location allowed in free ride
  // may be banned here, and the search then goes right.
  if (IsBanned(currentScene_)) BtnSceneRight();
}

void SceneLoader::SelectFree() {
  ApplyScene();
  PlayerPrefs::SetInt(ArenaScenes::kIsDerbyKey, 0);
  isDerby_ = false;
  if (IsBanned(currentScene_)) BtnSceneRight();
}

}  // namespace Tervo
