/*
 * Gathers the map's missions into a list at Start, and the other methods work from that list, so a
 * mission added to the map later is not among them. If the session names a mission to start, Start
 * prepares it at once. DisableMissionsExceptCurrent records the selected mission, and
 * IsMissionInProgress asks that one alone.
 */
#include "game/modes/MissionsContainer.h"

#include "engine/core/GameObject.h"
#include "game/appflow/WaypointArrow.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/vehicle/health_damage/RoundHooks.h"

void MissionsContainer::Init() {
  CarHealthEvents::playerWrecked().Add(this, [this](CarHealth*) {
    if (!IsMissionInProgress()) return;
    if (WaypointArrow* arrow = WaypointArrow::Instance()) arrow->HideArrow();
  });
}

void MissionsContainer::Start() {
  MissionControllers.clear();
  for (MissionController* m : GetComponentsInChildren<MissionController>(true)) MissionControllers.emplace_back(m);
  SessionData* session = SessionData::Instance.get();
  if (!session || !session->StartMission) return;
  // The first mission with the requested id is prepared and the search stops; an id that no
  // mission has starts nothing.
  for (auto& m : MissionControllers) {
    if (m && m->MissionId == session->Mission2Start) {
      m->PreStartMission();
      return;
    }
  }
}

void MissionsContainer::EnableMissions() {
  for (auto& m : MissionControllers) {
    if (m && GameData::GetTrialStarsCount(m->MissionId) == 0) m->EnableMission();
  }
}

void MissionsContainer::DisableMissionsExceptCurrent(MissionController* current) {
  CurrentMissionController = current;
  for (auto& m : MissionControllers) {
    if (m && m.get() != current) m->gameObject()->SetActive(false);
  }
}

bool MissionsContainer::IsMissionInProgress() const {
  MissionController* m = CurrentMissionController.get();
  return m && m->MissionInProgress();
}

int MissionsContainer::GetFinishedMissionsCount() const {
  int n = 0;
  // The conditional covers the whole `m && ...` test, so a mission that is gone adds 0 just like
  // an unfinished one.
  for (auto& m : MissionControllers) n += m && m->MissionFinished() ? 1 : 0;
  return n;
}
