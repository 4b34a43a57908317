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

void DestroyIfInSinglePlayer(engine::Component* component) {
  if (!IsMultiplayer() && component) engine::Destroy(component->gameObject());
}

MultiplayerPartyController* GetPartyController() {
  return IsMultiplayer() ? MultiplayerPartyController::Instance() : nullptr;
}

void DestroyIfNotMine(engine::Component* component) {
  if (component && !IsControlledByMe(component)) engine::Destroy(component->gameObject());
}

void DestroyComponentIfNotMine(engine::Component* component) {
  if (component && !IsControlledByMe(component)) engine::Destroy(component);
}

}  // namespace MultiplayerExtensions
