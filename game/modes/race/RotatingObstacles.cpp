#include "game/modes/race/RotatingObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/modes/movers/MoveRigidbody.h"

using namespace engine;

void BodyObstacle::Awake() {
  // Set from the speed the scene gave when the object is made; later changes of `speed` do not count.
  m_EulerAngleVelocity = axis_ * speed;
  if (!myRB) myRB = GetComponent<Rigidbody>();
  if (!myRB) {
    Debug::LogError("[" + std::string(TypeName()) + "] " + gameObject()->name() + " has no rigid body to turn");
    return;
  }
  myRB->SetUseGravity(false);
  myRB->SetIsKinematic(true);
}

void BodyObstacle::FixedUpdate() {
  if (myRB) SpinBodyOneStep(*myRB, m_EulerAngleVelocity);
}

void MillRotationHoriz::Update() { transform()->Rotate(Vector3::up, speed * Time::deltaTime()); }
