/*
 * Ties a component's enabled life to the room client's callback list, and sets up the room channel
 * each time the client is fetched.
 */
#include "game/multiplayer/OnlineCallbacks.h"

#include "engine/net/RoomService.h"
#include "game/multiplayer/RoomClientChannel.h"

engine::net::RoomClient& OnlineCallbacks::Client() {
  RoomClientChannel::Ensure();
  return engine::net::RoomService::Client();
}

void OnlineCallbacks::OnEnable() { Client().AddCallbackTarget(this); }
void OnlineCallbacks::OnDisable() { Client().RemoveCallbackTarget(this); }
void OnlineCallbacks::OnDestroy() { Client().RemoveCallbackTarget(this); }
