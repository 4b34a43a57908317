#pragma once
// The skin of a networked car on every device: a copy asks the car's owner for its skin number, the
// owner answers the room, and each copy paints itself once with a skin the car has.
#include "engine/core/Component.h"

namespace engine::net {
class NetworkedView;
struct RpcArgs;
}  // namespace engine::net

class OnlineSkinSync : public engine::Component {
 public:
  // The owner: paint with the stored skin of car `carIndex`.
  void SetSkinMe(int carIndex);

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "OnlineSkinSync"; }

 private:
  engine::net::NetworkedView* view() const;
  void OnRequest(int sender);
  void OnSkin(int sender, const engine::net::RpcArgs& args);
};
