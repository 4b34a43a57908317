/*
 * Combines two stored values, the run count and the answer, with state that lasts only for the
 * process. CanShowRatePopup does not mark the popup as shown; ShowRatePopup does, and it does not
 * check the conditions itself, so callers ask first.
 */
#include "engine/services/RateGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

struct State {
  RateGame::Settings settings;
  std::function<void()> openStore;
  bool shownThisRun = false;
  bool askedThisRun = false;
  int shown = 0, accepts = 0;
};
State& S() {
  static State s;
  return s;
}

}  // namespace

bool RateGame::CanShowRatePopup() {
  int runs = PlayerPrefs::GetInt(kRunsKey, 0);
  // Later asks in the same run leave the count alone. With 2 stored and a threshold of 3, the
  // first ask stores 3 and passes.
  if (!S().askedThisRun) {
    S().askedThisRun = true;
    PlayerPrefs::SetInt(kRunsKey, ++runs);
  }
  return !Answered() && !S().shownThisRun && runs >= S().settings.runsBeforePopup;
}

void RateGame::ShowRatePopup() {
  ++S().shown;
  // Set before the prefab is loaded, so a missing prefab also uses up this run's popup.
  S().shownThisRun = true;
  auto prefab = Resources::Load<Prefab>(S().settings.popupPrefab);
  if (!prefab) {
    Debug::LogError("[RateGame] ShowRatePopup(): no popup prefab at '" + S().settings.popupPrefab + "'");
    return;
  }
  Instantiate(prefab);
}

void RateGame::Accept() {
  ++S().accepts;
  PlayerPrefs::SetInt(kAnsweredKey, 1);
  // The answer is saved before control passes to the game's callback.
  PlayerPrefs::Save();
  if (S().openStore) S().openStore();
  else Debug::LogWarning("[RateGame] Accept(): no store page to open");
}

void RateGame::Decline() { S().shownThisRun = true; }
bool RateGame::Answered() { return PlayerPrefs::GetInt(kAnsweredKey, 0) == 1; }
void RateGame::SetOpenStorePage(std::function<void()> open) { S().openStore = std::move(open); }
RateGame::Settings RateGame::GetSettings() { return S().settings; }
void RateGame::SetSettings(Settings settings) { S().settings = std::move(settings); }
int RateGame::TimesShown() { return S().shown; }
int RateGame::Accepts() { return S().accepts; }
// Also drops the settings and the store callback; the stored keys stay.
void RateGame::ResetForTests() { S() = State{}; }

void RateYesNoPopup::Accept() {
  RateGame::Accept();
  Destroy(gameObject());
}

void RateYesNoPopup::Decline() {
  RateGame::Decline();
  Destroy(gameObject());
}

}  // namespace engine
