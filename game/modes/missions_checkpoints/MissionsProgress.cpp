/*
 * Keeps the map's label reachable through Instance and fills it from the missions container's two
 * counts when asked.
 */
#include "game/modes/missions_checkpoints/MissionsProgress.h"

#include "engine/core/GameObject.h"
#include "game/modes/MissionsContainer.h"

void MissionsProgress::Awake() {
  Instance = this;
  progressText = GetComponentInChildren<engine::Text>(true);
  gameObject()->SetActive(false);
}

void MissionsProgress::OnDestroy() {
  // Another label may have taken Instance since, and its entry must survive.
  if (Instance.get() == this) Instance = nullptr;
}

void MissionsProgress::RefreshMissionsProgress() {
  MissionsContainer* missions = MissionsContainer::Instance();
  if (!missions || !progressText) return;
  progressText->SetText("MISSIONS " + std::to_string(missions->GetFinishedMissionsCount()) + "/" +
                        std::to_string(missions->GetTotalMissionsCount()));
}
