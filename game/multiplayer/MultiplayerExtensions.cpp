/*
 * Puts the play-mode and ownership tests in one place, so callers can drop objects or components
 * that don't belong in the current mode.
 */
#include "game/multiplayer/MultiplayerExtensions.h"

#include "engine/core/GameObject.h"
#include "game/appflow/online/OnlineMatch.h"

namespace MultiplayerExtensions {

bool IsControlledByMe(const engine::Component* behaviour) { return OnlineMatch::IsControlledByMe(behaviour); }

void DestroyIfInMultiPlayer(engine::Component* component) {
  if (IsMultiplayer() && component) engine::Destroy(component->gameObject());
}

void DestroyIfInSinglePlayer(engine::Component* component) {
  if (!IsMultiplayer() && component) engine::Destroy(component->gameObject());
}

MultiplayerPartyController* GetPartyController() {
  // Instance() creates the controller when there is none, so the mode is tested first; otherwise a
  // mere query in single player would bring one into being.
  return IsMultiplayer() ? MultiplayerPartyController::Instance() : nullptr;
}

void DestroyIfNotMine(engine::Component* component) {
  if (component && !IsControlledByMe(component)) engine::Destroy(component->gameObject());
}

void DestroyComponentIfNotMine(engine::Component* component) {
  if (component && !IsControlledByMe(component)) engine::Destroy(component);
}

}  // namespace MultiplayerExtensions
