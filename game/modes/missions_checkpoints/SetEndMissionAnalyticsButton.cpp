/*
 * Hands its configured key to the profile when the button is clicked.
 */
#include "game/modes/missions_checkpoints/SetEndMissionAnalyticsButton.h"

#include "game/profile/oddscripts/GameData.h"

void SetEndMissionAnalyticsButton::OnButtonClicked() {
  GameData::SetCurrentMissionEndAnalyticsEvent(endMissionAnalyticsKey);
}
