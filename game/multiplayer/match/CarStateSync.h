#pragma once
// Keeps a networked car where its owner drives it: the owner's device sends the car's pose and
// velocities 20 times a second; every other device holds its copy kinematic and moves it smoothly
// between the two states around a moment a little in the past, so the copy glides at 20 Hz updates.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine::net {
class NetworkedView;
}

class CarStateSync : public engine::Component {
 public:
  static constexpr float kSendInterval = 0.05f;
  // How far behind the newest state a copy is shown: two send intervals ride out one lost update.
  float interpolationDelay = 0.1f;
  // A copy whose states stop keeps moving on its last velocity no longer than this.
  float maxExtrapolation = 0.25f;

  struct State {
    float time = 0.f;  // the sender's real time when it was taken
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 velocity;
    engine::Vector3 angularVelocity;
  };
  static std::vector<uint8_t> Encode(const State& s);
  // None unless exactly one state of finite numbers with a unit rotation.
  static std::optional<State> Decode(const std::vector<uint8_t>& bytes);
  // The pose at `time` from states ordered by time (interpolated, or extrapolated past the newest).
  static State Sample(const std::deque<State>& states, float time, float maxExtrapolation);

  // Actor number of the car's owner as it was when the car came; kept after a wreck removes its view.
  int ownerActor() const { return ownerActor_; }
  size_t bufferedStates() const { return states_.size(); }

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  std::string_view TypeName() const override { return "CarStateSync"; }

 private:
  engine::net::NetworkedView* view() const;
  void Receive(int sender, const std::vector<uint8_t>& bytes);
  void SendNow();
  void ShowCopy();

  std::deque<State> states_;
  std::optional<float> clockOffset_;  // local real time minus sender time, the least seen
  float sinceSend_ = 0.f;
  int ownerActor_ = -1;
  bool started_ = false;
};
