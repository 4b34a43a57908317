#pragma once
// Choosing between local and networked behaviour.
#include "engine/core/Component.h"
#include "game/multiplayer/MultiplayerPartyController.h"

namespace MultiplayerExtensions {

inline bool IsMultiplayer() {
  return MultiplayerPartyController::Mode() == MultiplayerPartyController::GameMode::Multiplayer;
}
// True when not multiplayer, or when the component's networked view belongs to this device.
bool IsControlledByMe(const engine::Component* behaviour);
// Destroy the component's object (at the end of the frame) in the named mode.
void DestroyIfInMultiPlayer(engine::Component* component);
void DestroyIfInSinglePlayer(engine::Component* component);
// The party controller online, none in single player.
MultiplayerPartyController* GetPartyController();
// Online, for a networked component the local player does not own: its object, or only the component.
void DestroyIfNotMine(engine::Component* component);
void DestroyComponentIfNotMine(engine::Component* component);

}  // namespace MultiplayerExtensions
