/*
 * Answers small questions about a room from its member list and options, without changing either.
 */
#include "engine/net/ServerRoom.h"

namespace engine::net {

// Points into members, so adding or removing a member can invalidate it.
ServerRoom::Member* ServerRoom::Find(int actor) {
  for (auto& m : members) {
    if (m.actor == actor) return &m;
  }
  return nullptr;
}

// Zero doubles as "none yet", so an empty room gives 0 and actors 3 and 2 give 2.
int ServerRoom::LowestActor() const {
  int lowest = 0;
  for (auto& m : members) {
    if (lowest == 0 || m.actor < lowest) lowest = m.actor;
  }
  return lowest;
}

RoomInfo ServerRoom::Listing() const {
  RoomInfo info;
  info.name = name;
  info.isOpen = options.isOpen;
  info.isVisible = options.isVisible;
  info.maxPlayers = options.maxPlayers;
  info.playerCount = static_cast<int>(members.size());
  info.customProperties = options.customRoomProperties.Only(options.customRoomPropertiesForLobby);
  return info;
}

}  // namespace engine::net
