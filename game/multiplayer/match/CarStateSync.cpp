/*
 * Sends the owner's car state at a fixed rate and replays it on the other devices. On the owner's
 * side Update leads to SendNow and Encode; on a copy, Receive checks and buffers states, and
 * ShowCopy samples the buffer a little behind the sender's estimated clock. The buffer stays
 * ordered by sender time, which Sample and the trimming both need. Start decides the role and must
 * find the view, or Update does nothing.
 */
#include "game/multiplayer/match/CarStateSync.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkedView.h"
#include "engine/physics/Rigidbody.h"
#include "game/multiplayer/MultiplayerExtensions.h"

using engine::net::NetworkedView;

namespace {
constexpr size_t kFloats = 17;  // time, position 3, rotation 4, velocity 3, angular velocity 3, 3 spare
constexpr size_t kMaxStates = 20;

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

std::vector<uint8_t> CarStateSync::Encode(const State& s) {
  const float f[kFloats] = {s.time,          s.position.x,   s.position.y,   s.position.z,   s.rotation.x,
                            s.rotation.y,    s.rotation.z,   s.rotation.w,   s.velocity.x,   s.velocity.y,
                            s.velocity.z,    s.angularVelocity.x, s.angularVelocity.y, s.angularVelocity.z,
                            0.f,             0.f,            0.f};
  // The floats are copied as they lie in memory, 17 of 4 bytes making 68, so both ends must share
  // byte order and field order.
  std::vector<uint8_t> out(sizeof(f));
  std::memcpy(out.data(), f, sizeof(f));
  return out;
}

std::optional<CarStateSync::State> CarStateSync::Decode(const std::vector<uint8_t>& bytes) {
  if (bytes.size() != kFloats * sizeof(float)) return std::nullopt;
  float f[kFloats];
  std::memcpy(f, bytes.data(), sizeof(f));
  // The spare floats are checked too, so whatever is put there later must also be finite.
  for (float v : f) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  State s;
  s.time = f[0];
  s.position = {f[1], f[2], f[3]};
  s.rotation = {f[4], f[5], f[6], f[7]};
  s.velocity = {f[8], f[9], f[10]};
  s.angularVelocity = {f[11], f[12], f[13]};
  const float norm = std::sqrt(f[4] * f[4] + f[5] * f[5] + f[6] * f[6] + f[7] * f[7]);
  // Allows for float rounding: a length of 1.005 passes, while an all-zero rotation has length 0
  // and is refused.
  if (std::fabs(norm - 1.f) > 0.01f) return std::nullopt;
  return s;
}

CarStateSync::State CarStateSync::Sample(const std::deque<State>& states, float time, float maxExtrapolation) {
  if (states.empty()) return {};
  // A moment before the buffer gets the oldest state unchanged, with its own time and not the one
  // asked for.
  if (time <= states.front().time) return states.front();
  for (size_t i = 1; i < states.size(); ++i) {
    const State& a = states[i - 1];
    const State& b = states[i];
    if (time > b.time) continue;
    const float span = b.time - a.time;
    // For states at 1.00 and 1.05 and a time of 1.02, t is 0.4, so the pose lies two fifths of the
    // way to b.
    const float t = span > 0.f ? (time - a.time) / span : 1.f;
    // Starting from b means that the angular velocity is b's own; it is not blended like the rest.
    State s = b;
    s.time = time;
    s.position = engine::Vector3::Lerp(a.position, b.position, t);
    s.rotation = engine::Quaternion::Slerp(a.rotation, b.rotation, t);
    s.velocity = engine::Vector3::Lerp(a.velocity, b.velocity, t);
    return s;
  }
  State s = states.back();
  // Past the newest state only the position moves on: 0.4 s beyond it with a limit of 0.25 adds a
  // quarter second of velocity, and the rotation holds.
  const float ahead = std::min(time - s.time, maxExtrapolation);
  s.position = s.position + s.velocity * ahead;
  s.time = time;
  return s;
}

NetworkedView* CarStateSync::view() const { return GetComponent<NetworkedView>(); }

void CarStateSync::Start() {
  NetworkedView* v = view();
  if (!v || !MultiplayerExtensions::IsMultiplayer()) return;
  started_ = true;
  ownerActor_ = v->ownerActorNumber;
  if (v->IsMine()) return;
  // The owner's device simulates the car; here the copy only follows and pushes what it touches.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  engine::Ref<CarStateSync> self = this;
  v->SetStateHandler([self](int sender, const std::vector<uint8_t>& bytes) {
    if (self) self->Receive(sender, bytes);
  });
}

void CarStateSync::OnDestroy() {
  if (NetworkedView* v = view()) v->SetStateHandler({});
}

void CarStateSync::Receive(int sender, const std::vector<uint8_t>& bytes) {
  // Checked before decoding, so a state from anyone but the owner recorded in Start never enters
  // the buffer.
  if (sender != ownerActor_) {
    engine::Debug::LogWarning("[CarStateSync] dropped a state of " + gameObject()->name() + " from player " +
                              std::to_string(sender));
    return;
  }
  std::optional<State> s = Decode(bytes);
  if (!s) {
    engine::Debug::LogWarning("[CarStateSync] dropped a malformed state of " + gameObject()->name());
    return;
  }
  // Sequenced delivery drops late states, but a restarted sender's clock may step back.
  if (!states_.empty() && s->time <= states_.back().time) {
    // With the newest state at 50.0, one stamped 49.8 is dropped as late, while 3.0 counts as a
    // restarted clock: the buffer and offset belong to the old clock and are cleared.
    if (states_.back().time - s->time < 1.f) return;
    states_.clear();
    clockOffset_.reset();
  }
  const float offset = engine::Time::realtimeSinceStartup() - s->time;
  // The offset includes the travel time, so the smallest one seen is nearest the true clock
  // difference: 100.08 followed by 100.05 keeps 100.05, and a later 100.20 changes nothing.
  if (!clockOffset_ || offset < *clockOffset_) clockOffset_ = offset;
  states_.push_back(*s);
  while (states_.size() > kMaxStates) states_.pop_front();
}

void CarStateSync::Update() {
  if (!started_) return;
  NetworkedView* v = view();
  if (!v) return;  // a wrecked derby car leaves the network
  if (v->IsMine()) {
    sinceSend_ += engine::Time::unscaledDeltaTime();
    if (sinceSend_ >= kSendInterval) {
      // Keeps the remainder so the rate does not drift. After a slow frame, 0.12 s leaves 0.02 and
      // sends one state, not two, as the older pose is no longer available.
      sinceSend_ = std::fmod(sinceSend_, kSendInterval);
      SendNow();
    }
    return;
  }
  ShowCopy();
}

void CarStateSync::SendNow() {
  State s;
  s.time = engine::Time::realtimeSinceStartup();
  s.position = transform()->position();
  s.rotation = transform()->rotation();
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    s.velocity = body->velocity();
    s.angularVelocity = body->angularVelocity();
  }
  if (!Finite(s.position) || !Finite(s.velocity)) return;
  view()->SendState(Encode(s));
}

void CarStateSync::ShowCopy() {
  if (states_.empty() || !clockOffset_) return;
  // Turns local time into the sender's clock: local 110.0 with an offset of 100.0 gives 10.0, and
  // the default delay then shows the pose of 9.9.
  const float senderNow = engine::Time::realtimeSinceStartup() - *clockOffset_;
  State s = Sample(states_, senderNow - interpolationDelay, maxExtrapolation);
  while (states_.size() > 2 && states_[1].time < senderNow - interpolationDelay) states_.pop_front();
  // A kinematic body is moved through physics so that it pushes what it meets; setting the
  // transform would simply place it there.
  if (auto* body = GetComponent<engine::Rigidbody>(); body && body->isKinematic()) {
    body->MovePosition(s.position);
    body->MoveRotation(s.rotation);
  } else {
    transform()->SetPositionAndRotation(s.position, s.rotation);
  }
}
