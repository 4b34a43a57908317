/*
 * Drives the orbit camera with mouse input set by hand and steps whole frames, then reads back its
 * angles and its distance from the car. The camera starts five units away, and its target is
 * assigned before the first frame runs. Input state is static, so it is reset on both sides of
 * each test and a held button or axis cannot carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "game/garage/arenashop/CameraRotate.h"
#include "tests/support/EngineTest.h"

using engine::Input;
using engine::Vector3;

namespace {

class CameraRotateTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::ResetForTests();
    target = engine::GameObject::Create("Car");
    cam = engine::GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -5});
    orbit = cam->AddComponent<CameraRotate>();
    orbit->targetObject = target->transform();
    Frames(1);
  }
  void TearDown() override {
    Input::ResetForTests();
    EngineTest::TearDown();
  }
  float Distance() const { return (cam->transform()->position() - target->transform()->position()).magnitude(); }

  engine::GameObject* target = nullptr;
  engine::GameObject* cam = nullptr;
  CameraRotate* orbit = nullptr;
};

TEST_F(CameraRotateTest, IdleItStartsTurningRoundTheCarAfterItsDelayAndKeepsItsDistance) {
  Frames(40);  // under its one second of idle delay (0.02 s a frame)
  EXPECT_FLOAT_EQ(orbit->xDeg, 0.f);
  // With the frame from SetUp, 240 more frames make about 4.8 s, well past the delay.
  Frames(200);
  EXPECT_GT(orbit->xDeg, 0.f);
  EXPECT_NEAR(Distance(), 5.f, 1e-3f);
}

TEST_F(CameraRotateTest, DraggingTurnsItAtOnceAndRestartsTheIdleDelay) {
  Frames(200);
  Input::SetMouseButton(0, true);
  Input::SetAxis("Mouse X", 1.f);
  // Read after the idle turning has run, so the difference below holds one dragged frame and
  // nothing from the idle turn.
  const float before = orbit->xDeg;
  Frames(1);
  EXPECT_FLOAT_EQ(orbit->xDeg - before, orbit->xSpeed * CameraRotate::kStep);
  EXPECT_FLOAT_EQ(orbit->idleTimer, 0.f);
  // The button is still held, and the large negative axis drives the tilt up against yMaxLimit.
  Input::SetAxis("Mouse Y", -100.f);
  Frames(5);
  EXPECT_LE(orbit->yDeg, static_cast<float>(orbit->yMaxLimit)) << "the tilt is clamped";
}

TEST_F(CameraRotateTest, TheWheelZoomsWithinItsLimits) {
  Input::SetAxis("Mouse ScrollWheel", 10.f);
  Frames(300);
  EXPECT_NEAR(Distance(), orbit->minDistance, 0.05f);
  Input::SetAxis("Mouse ScrollWheel", -10.f);
  Frames(300);
  EXPECT_NEAR(Distance(), orbit->maxDistance, 0.05f);
}

}  // namespace
