#include "game/multiplayer/MultiplayerExtensions.h"

#include "engine/core/GameObject.h"
#include "game/multiplayer/NetworkedView.h"

namespace MultiplayerExtensions {

bool IsControlledByMe(const engine::Component* behaviour) {
  if (!IsMultiplayer()) return true;
  if (!behaviour) return false;
  auto* view = behaviour->GetComponentInParent<NetworkedView>(true);
  return view && view->IsMine();
}

void DestroyIfInMultiPlayer(engine::Component* component) {
  if (IsMultiplayer() && component) engine::Destroy(component->gameObject());
}

}  // namespace MultiplayerExtensions
