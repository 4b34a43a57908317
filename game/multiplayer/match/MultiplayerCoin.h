#pragma once
// One room coin: the car of this device that touches it claims it from the master; the master marks it
// taken for everyone and removes it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::net {
class NetworkedView;
}
namespace engine {
class Transform;
}

class MultiplayerCoin : public engine::Component {
 public:
  static constexpr const char* kResource = "MultiplayerCoin";
  static engine::Event<engine::Transform*>& OnCoinSpawned();

  bool isCoinPicked = false;

  engine::net::NetworkedView* view() const;
  // The master's answer to the first claim: taken for everyone.
  void MarkPicked();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  std::string_view TypeName() const override { return "MultiplayerCoin"; }

 private:
  bool claimed_ = false;
};
