#pragma once
// One room as the server keeps it: members in order of joining, the master, cached events and the
// networked objects that joiners are shown.
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/net/RoomTypes.h"
#include "engine/net/Wire.h"

typedef struct _ENetPeer ENetPeer;

namespace engine::net {

struct ServerRoom {
  struct Member {
    int actor = 0;
    std::string nickName;
    std::string userId;
    ENetPeer* peer = nullptr;
  };
  struct CachedEvent {
    int sender = 0;
    Bytes packet;  // the encoded event as members receive it
  };
  struct Object {
    int owner = 0;  // 0: a room object, controlled by the master
    int creator = 0;
    Bytes packet;   // the encoded creation as joiners receive it
  };

  std::string name;
  RoomOptions options;
  int nextActor = 1;
  int master = 0;
  std::vector<Member> members;
  std::vector<CachedEvent> cache;
  std::map<int, Object> objects;
  // Actors that dropped without leaving, by user id, kept for a rejoin until the time given.
  struct Inactive {
    int actor = 0;
    std::chrono::steady_clock::time_point until;
  };
  std::map<std::string, Inactive> inactive;

  Member* Find(int actor);
  bool Full() const { return static_cast<int>(members.size()) >= options.maxPlayers; }
  int LowestActor() const;
  RoomInfo Listing() const;
};

}  // namespace engine::net
