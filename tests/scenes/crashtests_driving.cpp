// Driving a crash test: the car holds full throttle once released, the arrow keys and the on-screen
// buttons steer and brake it, and the lane keeper holds the line the player leaves it on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTest.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class CrashTestDriving : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadScene("GlassWallCrashTest"));
    Frames(30);
    ASSERT_TRUE(engine::UiTest::Click("Canvas/StartScreen/StartButton"));
    Frames(60 * 6);  // the count-down and a couple of seconds of the drive
    car = CarContainer::Instance->HeldCar();
    ASSERT_NE(car, nullptr);
  }
  float X() const { return car->transform()->position().x; }
  CarPhysicsController* car = nullptr;
};

// A steering input, held for a second and let go: by the arrow keys or by a finger on the button.
struct Steer {
  const char* name;
  float sign;  // +1 right
  bool key;
};

class CrashTestSteering : public CrashTestDriving, public ::testing::WithParamInterface<Steer> {};

TEST_P(CrashTestSteering, SteersOffTheLaneAndTheKeeperHoldsTheNewLine) {
  const Steer& s = GetParam();
  float before = X();
  auto hold = [&](bool on) {
    if (s.key) {
      engine::Input::SetAxis("Horizontal", on ? s.sign : 0.f);
    } else {
      GameObject* b = GameObject::Find(s.sign > 0 ? "Canvas/Controls/Right" : "Canvas/Controls/Left");
      ASSERT_NE(b, nullptr);
      b->GetComponent<CarTouchControl>()->pressing = on;
    }
  };
  hold(true);
  Frames(30);
  hold(false);
  Frames(60 * 3);
  float moved = (X() - before) * s.sign;
  EXPECT_GT(moved, 1.5f) << "the car did not follow the steering";
  EXPECT_LT(std::fabs(car->transform()->forward().x), 0.05f) << "the keeper straightens the car";
  Frames(60 * 4);
  EXPECT_GT((X() - before) * s.sign, 1.f) << "the keeper holds the player's new line, not the old lane";
  float speed = car->speed;
  Frames(30);
  EXPECT_GT(car->speed, speed) << "full throttle is kept";
}

INSTANTIATE_TEST_SUITE_P(KeysAndButtons, CrashTestSteering,
                         ::testing::Values(Steer{"LeftKey", -1.f, true}, Steer{"RightKey", 1.f, true},
                                           Steer{"LeftButton", -1.f, false}, Steer{"RightButton", 1.f, false}),
                         [](const ::testing::TestParamInfo<Steer>& i) { return std::string(i.param.name); });

TEST_F(CrashTestDriving, WithoutThePlayerTheKeeperHoldsTheLane) {
  Frames(60 * 3);
  EXPECT_NEAR(X(), 0.f, 0.5f);
}

TEST_F(CrashTestDriving, BrakeSlowsTheCarAgainstTheHeldThrottle) {
  float before = car->speed;
  engine::Input::SetAxis("Vertical", -1.f);
  Frames(60);
  EXPECT_LT(car->speed, before - 10.f);
  engine::Input::SetAxis("Vertical", 0.f);
  float braked = car->speed;
  Frames(60);
  EXPECT_GT(car->speed, braked) << "let go, the throttle takes the car on again";
}

}  // namespace
