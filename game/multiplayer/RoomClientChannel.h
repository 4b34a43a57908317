#pragma once
// Carries the car code's online calls through the room client: remote calls on networked views (by
// view id, stamped with their sender by the server), room events for the views, and networked objects
// created by resource name, shown to every player and destroyed with their owner.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/RoomCallbacks.h"
#include "engine/net/NetworkedView.h"

namespace engine {
class GameObject;
}

class RoomClientChannel : public engine::net::RoomChannel, public engine::net::RoomCallbacks {
 public:
  // Sets the channel up once (idempotent); every online component calls it before using the client.
  static void Ensure();

  // Creates the resource here at once and in every other player's scene; a room object belongs to the
  // room and is controlled by its master. None when not in a room or the resource is missing.
  static engine::GameObject* Instantiate(const std::string& resource, const engine::Vector3& position,
                                         const engine::Quaternion& rotation, bool roomObject);
  static void Destroy(engine::net::NetworkedView* view);
  // On the master: makes the room object `resource` at the origin when the scene holds no T yet.
  template <class T>
  static void InstantiateRoomObjectOnMaster(const std::string& resource) {
    if (IsMasterClient() && !engine::FindObjectOfType<T>()) Instantiate(resource, {}, engine::Quaternion::identity, true);
  }
  static bool IsMasterClient();
  static engine::net::NetworkedView* Find(int viewId);

  int LocalActorNumber() const override;
  void SendRpc(int viewId, const std::string& method, engine::net::RpcTarget target, int targetActor,
               const engine::net::RpcArgs& args) override;
  void RaiseEvent(int code) override;
  void SendState(int viewId, const std::vector<uint8_t>& state) override;

  void OnEvent(uint8_t code, const engine::net::Value& payload, int senderActor) override;
  void OnRpc(int senderActor, int viewId, const std::string& method, const engine::net::Value::Array& args) override;
  void OnState(int senderActor, int viewId, const engine::net::Bytes& state) override;
  void OnInstantiate(const engine::net::InstantiateInfo& info) override;
  void OnDestroyObject(int viewId) override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnDisconnected(engine::net::DisconnectCause) override;

 private:
  static engine::GameObject* Create(const std::string& resource, int viewId, int owner,
                                    const engine::Vector3& position, const engine::Quaternion& rotation);
  std::map<int, engine::Ref<engine::net::NetworkedView>> views_;
};
