#pragma once
// The networked object of the room client: which player controls it, and its remote calls and room
// events. The game's channel over the room client fills the sending side and delivers incoming calls
// with the sender the server states; until then sends go nowhere (and are recorded for tests).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/RoomTypes.h"

namespace engine::net {

// Arguments of a remote call: the protocol carries 32-bit floats and integers only.
struct RpcArgs {
  std::vector<float> floats;
  std::vector<int> ints;
};

// What the room client offers the views; set by the game's channel when connected.
class RoomChannel {
 public:
  virtual ~RoomChannel() = default;
  virtual int LocalActorNumber() const = 0;
  virtual void SendRpc(int viewId, const std::string& method, RpcTarget target, int targetActor,
                       const RpcArgs& args) = 0;
  virtual void RaiseEvent(int code) = 0;
  // Unreliable, sequenced state of an object this device controls.
  virtual void SendState(int /*viewId*/, const std::vector<uint8_t>& /*state*/) {}
};

class NetworkedView : public engine::Component {
 public:
  using Handler = std::function<void(int senderActor, const RpcArgs& args)>;

  int viewId = 0;
  // Actor number of the player whose device controls the object (0: nobody, the room's).
  int ownerActorNumber = 0;

  bool IsMine() const;

  // Sends a remote call; targetActor is used with RpcTarget::Player.
  void RPC(const std::string& method, RpcTarget target, const RpcArgs& args, int targetActor = 0);
  // The component that owns the method registers its handler by name.
  void AddRpcHandler(const std::string& method, Handler handler);
  void RemoveRpcHandler(const std::string& method);
  // Frequent state of the object (its position, say): out through the channel, in to the one handler.
  using StateHandler = std::function<void(int senderActor, const std::vector<uint8_t>& state)>;
  void SendState(const std::vector<uint8_t>& state);
  void SetStateHandler(StateHandler handler) { stateHandler_ = std::move(handler); }
  void ReceiveState(int senderActor, const std::vector<uint8_t>& state);
  // Delivery from the room client; calls to unknown methods are logged and dropped.
  void ReceiveRpc(int senderActor, const std::string& method, const RpcArgs& args);

  static void SetChannel(RoomChannel* channel);
  static RoomChannel* channel();
  // This device's actor number: the channel's, or the one set here while there is no channel.
  static int LocalActorNumber();
  static void SetLocalActorNumber(int actor);
  // Every networked view in the loaded scenes.
  static std::vector<NetworkedView*> All();
  // Room-wide events by code, raised to every receiver (sender actor, code).
  static engine::Event<int, int>& roomEvents();
  static void RaiseRoomEvent(int code);

  // What went out while no room channel was set (for tests).
  struct Sent {
    int viewId;
    std::string method;
    RpcTarget target;
    int targetActor;
    RpcArgs args;
  };
  static std::vector<Sent>& sentLog();
  static std::vector<int>& raisedEvents();

  std::string_view TypeName() const override { return "NetworkedView"; }

 private:
  std::map<std::string, Handler> handlers_;
  StateHandler stateHandler_;
};

}  // namespace engine::net
