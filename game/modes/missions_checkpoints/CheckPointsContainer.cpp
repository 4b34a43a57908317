#include "game/modes/missions_checkpoints/CheckPointsContainer.h"

#include "engine/core/GameObject.h"
#include "game/modes/missions_checkpoints/MissionTriggers.h"

void CheckPointsContainer::GetCheckPoints() {
  checkpoints.clear();
  for (engine::Transform* child : engine::detail::ChildrenOf(transform())) Collect(child);
}

void CheckPointsContainer::Collect(engine::Transform* t) {
  engine::GameObject* g = t->gameObject();
  if (!g->IsAlive() || !g->activeInHierarchy()) return;
  // Zones are not points: neither the checkpoint zones nor the start zone under the start point.
  if (!g->GetComponent<CheckPointTrigger>() && !g->GetComponent<MissionStartTrigger>()) checkpoints.emplace_back(t);
  for (engine::Transform* child : engine::detail::ChildrenOf(t)) Collect(child);
}
