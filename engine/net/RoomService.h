#pragma once
// The game's one room client and where it finds its server: an address from the settings (the
// runner's --rooms HOST:PORT) or, with none, a room server started in this process on loopback, so
// the online screens work on one machine. The client is serviced once per frame on the main thread,
// after the frame's updates; every callback, event and remote call is delivered there.
#include <cstdint>
#include <string>

#include "engine/net/RoomClient.h"
#include "engine/net/RoomServer.h"

namespace engine::net {

class RoomService {
 public:
  // Empty host: the in-process server.
  static void SetServerAddress(const std::string& host, uint16_t port);
  // "HOST:PORT" with a port from 1 to 65535.
  static bool ParseAddress(const std::string& text, std::string* host, uint16_t* port);

  static RoomClient& Client();
  // Where to connect; starts the in-process server on first use when no address is set.
  static ClientSettings Settings();
  static RoomServer* LocalServer();
  // How long one frame may wait for the answer to a request under way. Headless runs wait, so a run
  // plays the same however fast frames go; the window does not.
  static void SetRequestWaitMs(int ms);
  static void SetAppVersion(const std::string& version);

  // Drops the client and stops the in-process server.
  static void ResetForTests();
};

}  // namespace engine::net
