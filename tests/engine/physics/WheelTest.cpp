/*
 * Checks how wheels share a body's weight and hold it up, and that changes to wheels already in
 * use are noticed. Cart puts four equal wheels under a box, Seconds lets it settle, and the tests
 * then change wheels or bodies and let it settle again. The first wait matters: it makes each
 * change meet wheels that have already been stepped with their body.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace engine::test {
namespace {

class WheelTest : public EngineTest {
 protected:
  // The base set-up runs first, so the ground is laid in a scene that is ready for it.
  void SetUp() override {
    EngineTest::SetUp();
    Ground(500.f);
  }
  static void Seconds(float s) {
    // Adding a half rounds to the nearest step count: if 1 s / 0.02 s comes out just under 50,
    // plain truncation would run 49 steps.
    int n = static_cast<int>(s / Time::fixedDeltaTime() + 0.5f);
    for (int i = 0; i < n; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  }
  static WheelCollider* Wheel(GameObject* body, const Vector3& local) {
    GameObject* w = GameObject::Create("Wheel", body->transform());
    w->transform()->SetLocalPosition(local);
    auto* wc = w->AddComponent<WheelCollider>();
    wc->radius = 0.35f;
    wc->suspensionDistance = 0.2f;
    wc->suspensionSpring = {35000.f, 3500.f, 0.5f};
    return wc;
  }
  // The lookup also returns wheels that are switched off, and those carry no weight, so they are
  // left out of the count.
  static std::vector<WheelCollider*> Working(GameObject* body) {
    std::vector<WheelCollider*> out;
    for (WheelCollider* w : body->GetComponentsInChildren<WheelCollider>()) {
      if (w->enabled()) out.push_back(w);
    }
    return out;
  }
  // A box body on four wheels at its corners.
  static GameObject* Cart(const std::string& name, const Vector3& at, float mass) {
    GameObject* g = Box(name, at, {1.8f, 0.6f, 4.f}, mass);
    // An odd i goes to x = 0.8 and an even one to -0.8; the first two sit at z = 1.3 and the last
    // two at -1.3.
    for (int i = 0; i < 4; ++i) Wheel(g, {i % 2 ? 0.8f : -0.8f, 0.f, i < 2 ? 1.3f : -1.3f});
    return g;
  }
};

// Wheels are grouped by body once and kept so from step to step; each change to the set of wheels or to
// a wheel's body must show in the next step's share of the weight and in what the wheel holds up.
TEST_F(WheelTest, WheelsFollowChangesOfTheirBody) {
  struct Case {
    const char* change;
    std::function<void(GameObject* a, GameObject* b)> apply;
    int wheelsLeftOnA;  // sharing A's weight after the change
  } cases[] = {
      {"nothing", [](GameObject*, GameObject*) {}, 4},
      {"a fifth wheel added", [](GameObject* a, GameObject*) { Wheel(a, {0, 0, 0}); }, 5},
      {"a wheel switched off",
       [](GameObject* a, GameObject*) { a->GetComponentsInChildren<WheelCollider>()[0]->SetEnabled(false); }, 3},
      {"a wheel moved to the other body",
       [](GameObject* a, GameObject* b) {
         // Passing false keeps the local position, so the wheel lands on the same corner of B. B
         // then has five wheels at 160 kg each.
         a->GetComponentsInChildren<WheelCollider>()[0]->transform()->SetParent(b->transform(), false);
       },
       3},
      {"a wheel destroyed",
       [](GameObject* a, GameObject*) { Destroy(a->GetComponentsInChildren<WheelCollider>()[1]->gameObject()); },
       3},
  };
  for (const auto& c : cases) {
    // The reset also clears the ground laid in SetUp, so it has to be laid again for each case.
    Loop::Reset();
    Ground(500.f);
    GameObject* a = Cart("A", {0, 0.8f, 0}, 1200.f);
    GameObject* b = Cart("B", {20, 0.8f, 0}, 800.f);
    Seconds(1.f);
    c.apply(a, b);
    Seconds(1.f);
    auto wheels = Working(a);
    ASSERT_EQ(static_cast<int>(wheels.size()), c.wheelsLeftOnA) << c.change;
    for (WheelCollider* w : wheels) {
      EXPECT_EQ(w->attachedRigidbody(), a->GetComponent<Rigidbody>()) << c.change;
      // The body's 1200 kg are split evenly: 300 each on four wheels, 240 on five, 400 on three.
      EXPECT_NEAR(w->sprungMass(), 1200.f / static_cast<float>(c.wheelsLeftOnA), 1e-3f) << c.change;
      EXPECT_TRUE(w->isGrounded()) << c.change;
    }
    auto others = Working(b);
    for (WheelCollider* w : others) {
      EXPECT_NEAR(w->sprungMass(), 800.f / static_cast<float>(others.size()), 1e-3f) << c.change;
    }
    EXPECT_NEAR(a->transform()->up().y, 1.f, 0.02f) << c.change << ": A stays level on its wheels";
    EXPECT_GT(a->transform()->position().y, 0.3f) << c.change;
  }
}

TEST_F(WheelTest, AWheelWhoseBodyGoesHoldsNothingUp) {
  GameObject* a = Cart("A", {0, 0.8f, 0}, 1200.f);
  WheelCollider* w = a->GetComponentsInChildren<WheelCollider>()[0];
  Seconds(1.f);
  ASSERT_TRUE(w->isGrounded());
  // The wheel leaves the cart before the cart is destroyed, since as a child it would be destroyed
  // along with it.
  w->transform()->SetParent(nullptr);
  Destroy(a);
  Seconds(0.5f);
  EXPECT_EQ(w->attachedRigidbody(), nullptr);
  EXPECT_FALSE(w->isGrounded());
  EXPECT_EQ(w->compression(), 0.f);
}

// The ray's frame in the body is worked out again when the wheel's pose on the body or its centre moves.
TEST_F(WheelTest, MovingAWheelOnItsBodyMovesWhereTheBodyRides) {
  // The rise is opposite to the wheel's shift: wheels 0.1 lower lift the body by 0.1, and centres
  // 0.05 higher let it sink by 0.05.
  struct Case {
    const char* change;
    std::function<void(WheelCollider*)> apply;
    float rise;  // of the body, metres
  } cases[] = {
      {"wheels lowered",
       [](WheelCollider* w) { w->transform()->SetLocalPosition(w->transform()->localPosition() - Vector3{0, 0.1f, 0}); },
       0.1f},
      {"centres raised", [](WheelCollider* w) { w->center = {0, 0.05f, 0}; }, -0.05f},
      {"wheels scaled",
       [](WheelCollider* w) {
         // The centre is scaled with the wheel: -0.05 times 2 puts it 0.1 lower. The expected rise
         // of 0.1 also means the radius does not grow with the scale, as doubling 0.35 would add
         // far more.
         w->center = {0, -0.05f, 0};
         w->transform()->SetLocalScale({1, 2, 1});
       },
       0.1f},
  };
  for (const auto& c : cases) {
    Loop::Reset();
    Ground(500.f);
    GameObject* a = Cart("A", {0, 0.8f, 0}, 1200.f);
    Seconds(2.f);
    // Only the difference between two settled heights is checked, so the resting height itself
    // need not be known.
    const float before = a->transform()->position().y;
    for (WheelCollider* w : a->GetComponentsInChildren<WheelCollider>()) c.apply(w);
    Seconds(2.f);
    EXPECT_NEAR(a->transform()->position().y - before, c.rise, 0.01f) << c.change;
  }
}

}  // namespace
}  // namespace engine::test
