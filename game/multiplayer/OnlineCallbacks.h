#pragma once
// A component that hears the room client while it is switched on: registered on enable, unregistered
// on disable. Online screens and managers derive from it and override the callbacks they handle.
#include "engine/core/Component.h"
#include "engine/net/RoomCallbacks.h"
#include "engine/net/RoomClient.h"

class OnlineCallbacks : public engine::Component, public engine::net::RoomCallbacks {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The game's room client.
  static engine::net::RoomClient& Client();
};
