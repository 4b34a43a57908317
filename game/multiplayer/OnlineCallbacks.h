#pragma once
// A component that hears the room client while it is switched on: registered on enable, unregistered
// on disable. Online screens and managers derive from it and override the callbacks they handle.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RuntimeEpoch.h"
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

// A game-wide event of the online classes, one per Tag: it holds an empty handler from the start, so
// raising it never finds it empty, and starts afresh with each run of the game.
template <class Tag, class... Args>
engine::Event<Args...>& OnlineEvent() {
  static engine::Event<Args...> e;
  static engine::RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    e.Clear();
    e.Add([](Args...) {});
  }
  return e;
}
