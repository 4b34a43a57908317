/*
 * Finds a room's player by actor number with a linear scan and maps disconnect causes to fixed
 * strings.
 */
#include "engine/net/RoomTypes.h"

namespace engine::net {

// The pointer aims into the players vector, so it goes stale when that vector changes.
const Player* Room::GetPlayer(int actorNumber) const {
  for (auto& p : players) {
    if (p.actorNumber == actorNumber) return &p;
  }
  return nullptr;
}

const char* ToString(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
  }
  return "None";
}

}  // namespace engine::net
