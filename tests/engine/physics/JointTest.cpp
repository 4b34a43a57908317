/*
 * Checks that joints hold, limit and break as they are set up. The tests join a box to the world
 * or to a kinematic body, step the scene, and compare the pose with what the joint should allow.
 * Settings are made before the first step, and any push is given after the joint has been stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class JointTest : public EngineTest {};

void Steps(int n) {
  for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
}

// A force of -1 means no call has come yet; a break overwrites it with the value passed in.
struct BreakListener : Component {
  float force = -1.f;
  void OnJointBreak(float f) { force = f; }
};

// A 10 kg box hung from the world by a hinge at its top: holding it takes about 98 N.
HingeJoint* Hang(GameObject* box, float breakForce) {
  auto* h = box->AddComponent<HingeJoint>();
  h->SetAnchor({0, 0.5f, 0});
  h->SetAxis(Vector3::right);
  h->SetBreakForce(breakForce);
  return h;
}

TEST_F(JointTest, BreakForceTable) {
  // The handler is registered by name, once, and has to outlast the Loop::Reset that starts each
  // case.
  Methods::Register<BreakListener, float>("OnJointBreak", &BreakListener::OnJointBreak);
  struct Case {
    float breakForce;
    bool breaks;
  } cases[] = {{Mathf::Infinity, false}, {1000.f, false}, {20.f, true}};
  // With a load of about 98 N, infinity and 1000 hold while 20 gives way, and the box then falls
  // nearly 5 m in the 50 steps.
  for (const auto& c : cases) {
    Loop::Reset();
    GameObject* box = Box("Box", {0, 5, 0}, Vector3::one, 10.f);
    auto* listener = box->AddComponent<BreakListener>();
    HingeJoint* hinge = Hang(box, c.breakForce);
    // The Ref turns false when the joint is gone, which the raw pointer cannot show, so hinge must
    // not be used after the steps.
    Ref<HingeJoint> ref(hinge);
    int brokenEvents = 0;
    hinge->broken.Add([&](Joint&) { ++brokenEvents; });
    Steps(50);
    if (c.breaks) {
      EXPECT_EQ(brokenEvents, 1) << c.breakForce;
      EXPECT_FALSE(ref) << "a broken joint removes itself";
      // The listener is given the limit that was set, 20, not the load that exceeded it.
      EXPECT_FLOAT_EQ(listener->force, c.breakForce);
      EXPECT_LT(box->transform()->position().y, 3.f);
    } else {
      EXPECT_EQ(brokenEvents, 0) << c.breakForce;
      EXPECT_TRUE(ref);
      EXPECT_NEAR(box->transform()->position().y, 5.f, 0.05f);
    }
  }
}

TEST_F(JointTest, HingeLimitsHoldASwingingDoor) {
  GameObject* car = Box("Car", {0, 0, 0}, {2, 1, 4}, 1000.f);
  car->GetComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* door = Box("Door", {1.2f, 0, 0}, {0.1f, 1, 1}, 1.f);
  auto* hinge = door->AddComponent<HingeJoint>();
  hinge->SetConnectedBody(car->GetComponent<Rigidbody>());
  hinge->SetAnchor({0, 0, 0.5f});
  hinge->SetAxis(Vector3::up);
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30.f, 30.f, 0.f});
  Steps(2);
  // 20 rad/s is about 23 degrees a step, so an unlimited door would pass 30 degrees within two
  // steps. The checks leave 3 degrees for overshoot.
  door->GetComponent<Rigidbody>()->SetAngularVelocity({0, 20.f, 0});
  Steps(50);
  EXPECT_LE(std::fabs(hinge->angle()), 33.f);
  float yaw = door->transform()->eulerAngles().y;
  // Folds a yaw of 0 to 360 into -180 to 180, so 330 is read as -30 and passes the check.
  float signedYaw = yaw > 180.f ? yaw - 360.f : yaw;
  EXPECT_LE(std::fabs(signedYaw), 33.f);
  // The hinge keeps the door's front edge in place.
  Vector3 edge = door->transform()->TransformPoint({0, 0, 0.5f});
  EXPECT_NEAR(Vector3::Distance(edge, {1.2f, 0, 0.5f}), 0.f, 0.05f);
}

TEST_F(JointTest, FixedJointHoldsAndCarriesTheOtherBody) {
  GameObject* a = Box("A", {0, 5, 0}, Vector3::one, 1.f);
  auto* ra = a->GetComponent<Rigidbody>();
  ra->SetIsKinematic(true);
  GameObject* b = Box("B", {1.5f, 5, 0}, Vector3::one, 1.f);
  b->AddComponent<FixedJoint>()->SetConnectedBody(ra);
  Steps(50);
  EXPECT_NEAR(b->transform()->position().y, 5.f, 0.1f) << "held against gravity";
  // Twenty moves of 0.05 m take A 1 m along z, and B has to follow at its starting distance of 1.5
  // m.
  for (int i = 0; i < 20; ++i) {
    ra->MovePosition(a->transform()->position() + Vector3{0, 0, 0.05f});
    Steps(1);
  }
  EXPECT_NEAR(b->transform()->position().z, 1.f, 0.1f);
  EXPECT_NEAR(Vector3::Distance(a->transform()->position(), b->transform()->position()), 1.5f, 0.05f);
}

TEST_F(JointTest, ConfigurableJointLocksTheAxesItIsToldTo) {
  GameObject* slider = Box("Slider", {0, 5, 0}, Vector3::one, 1.f);
  auto* j = slider->AddComponent<ConfigurableJoint>();
  j->xMotion = ConfigurableJointMotion::Locked;
  j->zMotion = ConfigurableJointMotion::Locked;
  j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Locked;
  j->yMotion = ConfigurableJointMotion::Limited;
  j->linearLimit = 1.f;
  // The motions and the limit are plain fields, so this call comes after the last of them is set.
  j->ApplySettings();
  Steps(2);
  // Unlocked, 3 m/s over 60 steps would carry the slider 3.6 m along x and z. Along y it drops
  // from 5 until the limit of 1 stops it at 4.
  slider->GetComponent<Rigidbody>()->SetVelocity({3, 0, 3});
  Steps(60);
  Vector3 p = slider->transform()->position();
  EXPECT_NEAR(p.x, 0.f, 0.05f);
  EXPECT_NEAR(p.z, 0.f, 0.05f);
  EXPECT_NEAR(p.y, 4.f, 0.1f) << "falls to the end of its limited travel";
}

}  // namespace
}  // namespace engine::test
