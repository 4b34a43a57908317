/*
 * Keeps the player's coins, the unlocked levels and the chosen scene in PlayerPrefs. Currency
 * changes are computed in long long, saturated to int, stored and then announced; level calls that
 * write or load ignore an index outside the build's scene list.
 */
#include "game/crashtests/vortelk/V_API.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "game/profile/saving/V_PlayerPrefsX.h"

namespace {
constexpr const char* kCurrency = "Currency";
constexpr const char* kSelectedScene = "SelectedScene";

std::string LevelKey(int sceneIndex) { return "UnlockedLevel" + std::to_string(sceneIndex); }
// With five scenes in the build, 0 to 4 pass, while -1 and 5 do not.
bool InBuild(int sceneIndex) { return sceneIndex >= 0 && sceneIndex < engine::SceneManager::sceneCountInBuildSettings(); }

// The sum saturates instead of wrapping round to a negative fortune.
int Saturated(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
}  // namespace

int V_API::GetCurrency() { return engine::PlayerPrefs::GetInt(kCurrency, 0); }

void V_API::ConsumeCurrency(int consume) {
  engine::PlayerPrefs::SetInt(kCurrency, Saturated(static_cast<long long>(GetCurrency()) - consume));
  OnPlayerCoinsChanged(-consume);
}

void V_API::AddCurrency(int add) {
  // Widened before adding: 2147483000 + 1000 stores 2147483647. The announcement comes after the
  // store and carries the requested amount, not the clamped change.
  engine::PlayerPrefs::SetInt(kCurrency, Saturated(static_cast<long long>(add) + GetCurrency()));
  OnPlayerCoinsChanged(add);
}

// A level with no stored key reads as 0 and so counts as locked.
bool V_API::CheckLevel(int sceneIndex) { return engine::PlayerPrefs::GetInt(LevelKey(sceneIndex), 0) == 1; }

void V_API::UnlockLevel(int sceneIndex) {
  // CheckLevel reads this key as an int, so it depends on SetBool storing true as 1.
  if (InBuild(sceneIndex)) V_PlayerPrefsX::SetBool(LevelKey(sceneIndex), true);
}

void V_API::NextLevel(int sceneIndex) {
  if (!InBuild(sceneIndex)) return;
  // Saved before the load, so the choice is already stored when the new scene starts.
  engine::PlayerPrefs::SetInt(kSelectedScene, sceneIndex);
  engine::SceneManager::LoadScene(sceneIndex);
}
