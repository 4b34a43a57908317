#pragma once
// A riding platform: what enters its trigger rides along under it and is let go to the scene root
// when it leaves. Parenting alone moves nothing the simulation owns, so a loose body riding it also
// takes on every change of the platform's motion (moving and turning) each fixed step: a crate or a
// car stays where it stands on the platform, and keeps its own motion relative to it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace engine {
class Rigidbody;
}

class TriggerParent : public engine::Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  std::string_view TypeName() const override { return "TriggerParent"; }

 private:
  struct Rider {
    engine::Ref<engine::Transform> t;
    engine::Ref<engine::Rigidbody> body;  // empty for an object the simulation does not move
    int inside = 0;                       // its colliders in the trigger
    engine::Vector3 givenVelocity;        // the platform's motion already passed on
    engine::Vector3 givenSpin;
  };
  Rider* Find(engine::Transform* t);
  void Track();

  std::vector<Rider> riders_;
  engine::Vector3 lastPos_;
  engine::Quaternion lastRot_;
  engine::Vector3 velocity_;  // the platform's motion over the last step
  engine::Vector3 spin_;      // radians per second
  bool tracked_ = false;
};
