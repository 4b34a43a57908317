#pragma once
// Choosing between local and networked behaviour.
#include "engine/core/Component.h"
#include "game/multiplayer/MultiplayerPartyController.h"

namespace MultiplayerExtensions {

inline bool IsMultiplayer() {
  return MultiplayerPartyController::Mode == MultiplayerPartyController::GameMode::Multiplayer;
}
// True when not multiplayer, or when the component's networked view belongs to this device.
bool IsControlledByMe(const engine::Component* behaviour);
// Online, destroys the component's object (at the end of the frame).
void DestroyIfInMultiPlayer(engine::Component* component);

}  // namespace MultiplayerExtensions
