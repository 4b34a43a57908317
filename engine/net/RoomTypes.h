#pragma once
// What the room service tells about rooms and players, and the options a room is created with.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/Properties.h"

namespace engine::net {

struct RoomOptions {
  bool isVisible = true;
  bool isOpen = true;
  int maxPlayers = 4;
  Properties customRoomProperties;
  std::vector<std::string> customRoomPropertiesForLobby;
};

struct Player {
  int actorNumber = 0;
  std::string nickName;
  bool operator==(const Player& o) const { return actorNumber == o.actorNumber && nickName == o.nickName; }
};

// One entry of the lobby's room list; a delta either adds, updates or removes (removedFromList).
struct RoomInfo {
  std::string name;
  bool isOpen = true;
  bool isVisible = true;
  bool removedFromList = false;
  int maxPlayers = 0;
  int playerCount = 0;
  Properties customProperties;  // only the lobby-listed keys
};

// The room this client is in, as the server last stated it.
struct Room {
  std::string name;
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  int masterClientId = 0;
  Properties customProperties;
  std::vector<Player> players;  // in order of joining

  int PlayerCount() const { return static_cast<int>(players.size()); }
  const Player* GetPlayer(int actorNumber) const;
};

enum class ReceiverGroup : uint8_t { Others = 0, All = 1, MasterClient = 2 };
enum class RpcTarget : uint8_t { All = 0, Others = 1, MasterClient = 2, Player = 3 };

enum class DisconnectCause : uint8_t {
  None = 0,
  DisconnectByClientLogic = 1,  // this client asked for it
  DisconnectByServerLogic = 2,  // the server dropped this client (bad messages, shutdown)
  ServerTimeout = 3,            // the connection was lost
  ExceptionOnConnect = 4,       // the server could not be reached
};
const char* ToString(DisconnectCause cause);

// Return codes of failed room operations.
namespace ErrorCode {
inline constexpr short GameFull = 32765;
inline constexpr short GameClosed = 32764;
inline constexpr short GameDoesNotExist = 32758;
inline constexpr short InvalidOperation = -2;
inline constexpr short OperationNotAllowedInCurrentState = -3;
inline constexpr short NoRandomMatchFound = 32760;
}  // namespace ErrorCode

}  // namespace engine::net
