/*
 * Drives a heavy body along z into a breakable wall and checks when the wall gives way. The
 * outcome is read from the wall's broken flag, the group of pieces under the debris object, the
 * count of onBroken calls and the body's motion afterwards. The helpers must run before Frames,
 * since the collision happens only while frames are stepped.
 */
#include "engine/fracture/Fracture.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::BoxCollider;
using engine::Fracture;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

class FractureTest : public engine::test::EngineTest {
 protected:
  // A static wall across the z axis at z = 10, pieces gathering under "Debris".
  Fracture* Wall(float threshold, bool sensor) {
    debris = GameObject::Create("Debris");
    GameObject* w = GameObject::Create("Wall");
    w->SetTag("wall");
    w->transform()->SetPosition({0, 2, 10});
    w->AddComponent<BoxCollider>()->SetSize({8, 4, 0.5f});
    auto* f = w->AddComponent<Fracture>();
    f->breakThreshold = threshold;
    f->piecesParent = debris->transform();
    f->onBroken.Add([this](GameObject*, Rigidbody*) { ++broken; });
    // The sensor box is centred at z = 8.5 and is 2 deep, so it covers 7.5 to 9.5. The wall's near
    // face is at 9.75, so a ball coming from z = 0 meets the sensor first.
    if (sensor) {
      GameObject* s = GameObject::Create("Sensor", w->transform());
      s->transform()->SetLocalPosition({0, 0, -1.5f});
      auto* box = s->AddComponent<BoxCollider>();
      box->SetSize({8, 4, 2});
      box->SetIsTrigger(true);
      s->AddComponent<engine::FractureSensor>();
    }
    return f;
  }
  Rigidbody* Ball(float speed) {
    GameObject* b = GameObject::Create("Ball");
    b->transform()->SetPosition({0, 2, 0});
    auto* rb = b->AddComponent<Rigidbody>();
    b->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    rb->SetMass(500.f);
    // Without gravity the ball keeps its height of 2 and meets the wall at its centre.
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, speed});
    return rb;
  }
  GameObject* debris = nullptr;
  int broken = 0;
};

TEST_F(FractureTest, SlowHitLeavesTheWallStanding) {
  Fracture* f = Wall(8.f, false);
  Rigidbody* ball = Ball(4.f);
  // At 60 frames a second this is 4 s, enough for 16 m at 4 m/s, so the ball does reach the wall
  // and is held there.
  Frames(240);
  EXPECT_FALSE(f->broken());
  EXPECT_TRUE(f->gameObject()->activeSelf());
  EXPECT_TRUE(debris->transform()->children().empty());
  EXPECT_LT(ball->position().z, 10.f);
}

TEST_F(FractureTest, HardHitReplacesTheWallByOneGroupOfPiecesOnce) {
  Fracture* f = Wall(8.f, false);
  Ball(20.f);
  Frames(120);
  EXPECT_TRUE(f->broken());
  EXPECT_FALSE(f->gameObject()->activeSelf());
  // The pieces hang under one group object, so the debris parent gains a single child per broken
  // wall.
  ASSERT_EQ(debris->transform()->children().size(), 1u);
  GameObject* group = debris->transform()->children()[0]->gameObject();
  EXPECT_EQ(group->name(), "Wall pieces");
  EXPECT_EQ(group->transform()->children().size(), static_cast<size_t>(f->piecesX * f->piecesY));
  // Pieces take over the wall's tag, so code that looks for "wall" still recognises them.
  EXPECT_EQ(group->transform()->children()[0]->gameObject()->tag(), "wall");
  EXPECT_EQ(broken, 1);
  EXPECT_EQ(f->Break({0, 0, 0}), nullptr) << "a broken wall breaks no more";
}

TEST_F(FractureTest, SensorBreaksAheadSoTheBodyDrivesOnThroughThePieces) {
  Fracture* f = Wall(8.f, true);
  f->absorbedSpeed = 0.25f;
  Rigidbody* ball = Ball(20.f);
  Frames(90);
  EXPECT_TRUE(f->broken());
  EXPECT_GT(ball->position().z, 12.f) << "passed the wall's place";
  // Taking a quarter off 20 leaves 15; the limits of 16 and 5 leave room for speed lost to the
  // pieces.
  EXPECT_LT(ball->velocity().z, 20.f * 0.8f);
  EXPECT_GT(ball->velocity().z, 5.f);
}

}  // namespace
