/*
 * Takes the player from a level to the garage, either straight from the menu button or after a
 * confirmation object has been switched on.
 */
#include "game/modes/PausePanel.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/media/SoundManager.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/services/AnalyticsEventer.h"

void PausePanel::MenuButton() {
  // The hook is tested before it is called because calling an empty std::function throws.
  if (leavesAtOnce && leavesAtOnce()) {
    ExitToGarage();
    return;
  }
  if (exitConfirmPanel) exitConfirmPanel->SetActive(true);
}

void PausePanel::ExitToGarage() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->StopMusic();
  else engine::SoundManager::StopMusic();
  // The time scale is engine-wide, so a paused or slowed clock could otherwise carry over into the
  // garage.
  engine::Time::SetTimeScale(1.f);
  std::string mission = GameData::CurrentMissionEndAnalyticsEvent();
  if (!mission.empty()) AnalyticsEventer::AddLog(mission);
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName("Garage");
}
