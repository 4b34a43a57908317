// Frozen axes: a body pushed sideways and spun stays on its plane and keeps its heading until the
// constraints are lifted.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

class ConstraintsTest : public engine::test::EngineTest {};

TEST_F(ConstraintsTest, FrozenAxesStayUntilTheConstraintsAreLifted) {
  GameObject* box = engine::test::Box("Box", {0, 5, 0}, Vector3::one, 10.f);
  auto* body = box->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(FreezePositionX | FreezeRotationY | FreezeRotationZ);
  Frames(1);
  body->AddForce({500, 0, 500}, ForceMode::Impulse);
  body->AddTorque({0, 50, 50}, ForceMode::Impulse);
  Frames(30);
  EXPECT_NEAR(box->transform()->position().x, 0.f, 1e-4f) << "x frozen";
  EXPECT_GT(box->transform()->position().z, 1.f) << "z free";
  EXPECT_NEAR(body->angularVelocity().y, 0.f, 1e-4f);
  EXPECT_NEAR(body->angularVelocity().z, 0.f, 1e-4f);

  body->SetConstraints(RigidbodyConstraintsNone);
  body->AddForce({500, 0, 0}, ForceMode::Impulse);
  Frames(30);
  EXPECT_GT(box->transform()->position().x, 1.f);
}

}  // namespace
