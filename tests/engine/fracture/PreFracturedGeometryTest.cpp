/*
 * Checks a box whose fragments are made in advance and only switched on when it breaks. The crate
 * is broken either by a body that hits it while frames run or by a direct call to Break. The
 * onBroken callback records the count and the body responsible, which the tests compare with the
 * state of the crate and its fragments.
 */
#include "engine/fracture/PreFracturedGeometry.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class PreFracturedTest : public engine::test::EngineTest {
 protected:
  // A crate of 2 x 2 x 2 m standing at z = 10 under "Props", broken into 2 x 2 x 2 fragments.
  PreFracturedGeometry* Crate(float threshold) {
    GameObject* props = GameObject::Create("Props");
    GameObject* c = GameObject::Create("Crate", props->transform());
    c->SetActive(false);  // set up as a scene sets it: fields first
    c->transform()->SetLocalPosition({0, 1, 10});
    c->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    auto* g = c->AddComponent<PreFracturedGeometry>();
    g->piecesX = g->piecesY = g->piecesZ = 2;
    g->breakThreshold = threshold;
    g->onBroken.Add([this](GameObject*, Rigidbody* by) { breaker = by; ++broken; });
    // Switching on comes last because the fragments are built from the piece counts set above;
    // they exist as soon as this helper returns.
    c->SetActive(true);
    return g;
  }
  Rigidbody* Ball(float speed) {
    GameObject* b = GameObject::Create("Ball");
    b->transform()->SetPosition({0, 1, 0});
    auto* rb = b->AddComponent<Rigidbody>();
    b->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    rb->SetMass(500.f);
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, speed});
    return rb;
  }
  int broken = 0;
  Rigidbody* breaker = nullptr;
};

TEST_F(PreFracturedTest, FragmentsAreMadeAheadBesideTheBoxAndWaitSwitchedOff) {
  PreFracturedGeometry* g = Crate(5.f);
  GameObject* pieces = g->GeneratedPieces.get();
  ASSERT_NE(pieces, nullptr);
  EXPECT_EQ(pieces->name(), "Crate pieces");
  EXPECT_FALSE(pieces->activeSelf());
  // The fragments are a sibling and not a child of the crate, since a child would vanish with the
  // crate when that is switched off.
  EXPECT_EQ(pieces->transform()->parent(), g->transform()->parent());
  EXPECT_EQ(pieces->transform()->localPosition(), g->transform()->localPosition());
  // The argument true includes inactive objects, needed while the group is off; 2 x 2 x 2 gives 8.
  EXPECT_EQ(pieces->GetComponentsInChildren<BoxCollider>(true).size(), 8u);
}

TEST_F(PreFracturedTest, AHitAtTheThresholdBreaksItAndASlowerOneDoesNot) {
  struct Case {
    float speed;
    bool breaks;
  } cases[] = {{3.f, false}, {12.f, true}};
  for (const Case& c : cases) {
    // Both rounds run in one fixture, so the count has to start again from zero.
    broken = 0;
    PreFracturedGeometry* g = Crate(6.f);
    Rigidbody* ball = Ball(c.speed);
    // Three seconds at 3 m/s cover 9 m. The gap between ball and crate is 10 - 1 - 0.5 = 8.5 m, so
    // even the slow ball arrives; fewer frames would let that case pass without a hit.
    Frames(180);
    EXPECT_EQ(g->broken(), c.breaks) << c.speed;
    EXPECT_EQ(broken, c.breaks ? 1 : 0);
    if (c.breaks) {
      EXPECT_FALSE(g->gameObject()->activeSelf());
      EXPECT_TRUE(g->GeneratedPieces->activeSelf());
      EXPECT_EQ(breaker, ball);
    }
    // The next round builds its crate and ball in the same places, so these must be gone first,
    // and the frame below completes their removal.
    Destroy(g->transform()->parent()->gameObject());
    Destroy(g->GeneratedPieces.get());
    Destroy(ball->gameObject());
    Frames(1);
  }
}

TEST_F(PreFracturedTest, BreakingByCodeThrowsTheFragmentsOnce) {
  PreFracturedGeometry* g = Crate(5.f);
  GameObject* pieces = g->Break({0, 0, 4});
  ASSERT_NE(pieces, nullptr);
  // Each fragment starts with the velocity given to Break, here 4 along z.
  for (Rigidbody* rb : pieces->GetComponentsInChildren<Rigidbody>()) EXPECT_NEAR(rb->velocity().z, 4.f, 0.01f);
  // A second call returns null and does not raise onBroken again.
  EXPECT_EQ(g->Break({0, 0, 4}), nullptr);
  EXPECT_EQ(broken, 1);
}

}  // namespace
