#pragma once
// What the room client tells its listeners, always on the thread that services the client.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/RoomTypes.h"
#include "engine/net/Value.h"
#include "engine/net/Wire.h"

namespace engine::net {

struct InstantiateInfo {
  int viewId = 0;
  int owner = 0;    // 0: a room object
  int creator = 0;
  std::string resource;
  Vec3 position{};
  Quat rotation{0, 0, 0, 1};
};

class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;
  virtual void OnConnected() {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause) {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>&) {}
  virtual void OnJoinedRoom() {}
  virtual void OnLeftRoom() {}
  virtual void OnJoinRoomFailed(short, const std::string&) {}
  virtual void OnJoinRandomFailed(short, const std::string&) {}
  virtual void OnCreateRoomFailed(short, const std::string&) {}
  virtual void OnPlayerEnteredRoom(const Player&) {}
  virtual void OnPlayerLeftRoom(const Player&) {}
  virtual void OnMasterClientSwitched(const Player&) {}
  virtual void OnRoomPropertiesUpdate(const Properties&) {}
  virtual void OnEvent(uint8_t /*code*/, const Value& /*payload*/, int /*senderActor*/) {}
  // Networked objects and their traffic.
  virtual void OnInstantiate(const InstantiateInfo&) {}
  virtual void OnDestroyObject(int /*viewId*/) {}
  virtual void OnRpc(int /*senderActor*/, int /*viewId*/, const std::string& /*method*/, const Value::Array& /*args*/) {}
  virtual void OnState(int /*senderActor*/, int /*viewId*/, const Bytes&) {}
};

}  // namespace engine::net
