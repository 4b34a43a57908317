/*
 * Prepares a fresh run when the object awakes: it takes over the shared Instance, resets the run's
 * flags and loads the remote switches, each with a local fallback value.
 */
#include "game/profile/oddscripts/SessionData.h"

#include "engine/services/GameServices.h"

void SessionData::Awake() {
  Instance = this;  // the newest object wins
  DailyRewardWasShown = false;
  StartMission = false;
  IsStartDerbyTrial = false;
  GarageSceneLoads = 0;
  LastMap = LastMapChoosePosition::Garage;
  ShowAdmixAds = engine::RemoteSwitches::GetBool("ShowAdmixAds", false);
  ShowCrossPromo = engine::RemoteSwitches::GetBool("ShowCrossPromo", false);
  ShowBanner = engine::RemoteSwitches::GetBool("ShowBanner", true);
  GarageLoadsDelay = engine::RemoteSwitches::GetInt("GarageLoadsDelay", 3);
}
