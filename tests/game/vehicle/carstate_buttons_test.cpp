/*
 * Checks the touch panel between its controls and the car: values set on sliders pass through the
 * panel and come out as inputs on the car's controller. The fixture builds one car and one panel
 * but does not connect them, so a test hands the car over when it needs it. Values take a few
 * frames to get through, which is why frames run between setting a control and reading the car.
 * The last test connects a second panel through the online spawner's events instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/vehicle/CarSettings.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MobileButtonsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::test::Ground(500.f);
    car = engine::test::BuildCar<CarPhysicsController>("Car", {0, 0.4f, 0});
    GameObject* panel = GameObject::Create("Panel");
    buttons = panel->AddComponent<MobileButtons>();
    // The seven slots are filled alike, with a slider on each control, so that a test can set an
    // exact value without simulating touches.
    for (auto* slot : {&buttons->gasButton, &buttons->gradualGasButton, &buttons->brakeButton, &buttons->leftButton,
                       &buttons->rightButton, &buttons->handbrakeButton, &buttons->NOSButton}) {
      GameObject* g = GameObject::Create("Control", panel->transform());
      auto* control = g->AddComponent<CarTouchControl>();
      control->slider = g->AddComponent<Slider>();
      *slot = control;
    }
    Frames(1);
  }
  // Needs a control that has a slider; the one built in the press test has none.
  static void Set(Ref<CarTouchControl>& c, float v) { c->slider->SetValue(v); }
  CarPhysicsController* car = nullptr;
  MobileButtons* buttons = nullptr;
};

TEST_F(MobileButtonsTest, ControlsBecomeTheCarsInputs) {
  buttons->OnPlayerCarSpawned(car->gameObject());
  struct Case {
    // The first five values are set on the controls, the last three are expected on the car. Gas
    // adds up: 1 + 1 + 1 = 3. Steering is right minus left: 1 - 0.25 = 0.75, and both fully
    // pressed cancel out. Boost fits 2.5 times the nitro value but not below 1: 0.5 gives 1.25,
    // while 0.3 would give 0.75 and reads 1.
    float gas, gradual, nos, left, right;
    float carGas, carBoost, carSteer;
  } cases[] = {
      {1, 0, 0, 0, 0, 1.f, 1.f, 0.f},     {1, 1, 1, 0, 0, 3.f, 2.5f, 0.f},  {0, 0, 0.5f, 0, 0, 0.5f, 1.25f, 0.f},
      {0, 0, 0.3f, 0, 0, 0.3f, 1.f, 0.f}, {0, 0, 0, 1, 1, 0.f, 1.f, 0.f},   {0, 0, 0, 0.25f, 1, 0.f, 1.f, 0.75f},
  };
  for (const Case& c : cases) {
    // A row sets all five controls, zeros included, so nothing carries over from the row before.
    Set(buttons->gasButton, c.gas);
    Set(buttons->gradualGasButton, c.gradual);
    Set(buttons->NOSButton, c.nos);
    Set(buttons->leftButton, c.left);
    Set(buttons->rightButton, c.right);
    Frames(3);
    EXPECT_FLOAT_EQ(car->gasInput, c.carGas);
    EXPECT_FLOAT_EQ(car->boostInput, c.carBoost);
    EXPECT_FLOAT_EQ(car->steerInput, c.carSteer);
  }
}

TEST_F(MobileButtonsTest, ACarOutOfControlGetsNothingWhileThePanelStillFollowsItsControls) {
  buttons->OnPlayerCarSpawned(car->gameObject());
  car->canControl = false;
  Set(buttons->brakeButton, 1.f);
  Frames(3);
  // The panel's own value is checked as well, to show that the input stops between the panel and
  // the car and not at the control.
  EXPECT_FLOAT_EQ(buttons->brakeInput, 1.f);
  EXPECT_FLOAT_EQ(car->brakeInput, 0.f);
}

TEST_F(MobileButtonsTest, NitroControlFollowsTheCarsNitroOneFrameLate) {
  buttons->OnPlayerCarSpawned(car->gameObject());
  car->useNOS = true;
  // The first frame still shows the control by the old flag; the change becomes visible in the
  // second.
  Frames(1);
  EXPECT_FALSE(buttons->NOSButton->gameObject()->activeSelf());  // canUseNos starts false
  Frames(1);
  EXPECT_TRUE(buttons->NOSButton->gameObject()->activeSelf());
  car->useNOS = false;
  Frames(2);
  EXPECT_FALSE(buttons->NOSButton->gameObject()->activeSelf());
}

TEST_F(MobileButtonsTest, HiddenSteeringButtonsComeBackAndTheBrakeReturnsToItsPlace) {
  buttons->brakeButton->transform()->SetPosition({5, 5, 0});
  // Called by hand because the panel already started during SetUp, when the brake was at another
  // place.
  buttons->Start();  // the panel remembers the brake's place at start
  buttons->OnPlayerCarSpawned(car->gameObject());
  buttons->leftButton->gameObject()->SetActive(false);
  buttons->rightButton->gameObject()->SetActive(false);
  // Moved away after being remembered, so the final check can pass only if the panel puts it back.
  buttons->brakeButton->transform()->SetPosition({9, 9, 0});
  Frames(1);
  EXPECT_TRUE(buttons->leftButton->gameObject()->activeSelf());
  EXPECT_TRUE(buttons->rightButton->gameObject()->activeSelf());
  EXPECT_EQ(buttons->brakeButton->transform()->position(), (Vector3{5, 5, 0}));
}

TEST_F(MobileButtonsTest, WithoutACarThePanelIsIdleAndALayoutOutsideTheFourIsIgnored) {
  Set(buttons->gasButton, 1.f);
  Frames(3);
  // The car exists but was never handed to the panel, so the gas must not reach it.
  EXPECT_FLOAT_EQ(car->gasInput, 0.f);
  buttons->SetMobileController(2);
  EXPECT_EQ(CarSettings::Instance().mobileController, 2);
  // The valid layout 2 was stored just before, so reading 2 again shows that 7 was dropped and not
  // clamped.
  buttons->SetMobileController(7);
  EXPECT_EQ(CarSettings::Instance().mobileController, 2);
}

TEST_F(MobileButtonsTest, PressedControlRisesAndFallsBack) {
  GameObject* g = GameObject::Create("Touch");
  // With no slider on it, this control gets its value from pointer events.
  auto* c = g->AddComponent<CarTouchControl>();
  PointerEventData e;
  c->OnPointerDown(e);
  Frames(30);
  EXPECT_FLOAT_EQ(c->input, 1.f);
  c->OnPointerUp(e);
  // Six frames after the release the value must be on its way down, neither still full nor already
  // at zero.
  Frames(6);
  EXPECT_GT(c->input, 0.f);
  EXPECT_LT(c->input, 1.f);
  Frames(30);
  EXPECT_FLOAT_EQ(c->input, 0.f);
}

TEST_F(MobileButtonsTest, OnlineFreeRideLetsGoOfTheWreckUntilTheRespawn) {
  using MPC = MultiplayerPartyController;
  // The mode is static state shared by all tests. It is set before the online panel is created and
  // put back at the end, or later tests would run in multiplayer.
  MPC::SetMode(MPC::GameMode::Multiplayer);
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::FreeRide;
  auto* online = GameObject::Create("Spawners")->AddComponent<MultiplayerSpawners>();
  auto* panel = GameObject::Create("OnlinePanel")->AddComponent<MobileButtons>();
  // Both panels share one gas control; the online panel's other slots stay empty.
  panel->gasButton = buttons->gasButton;
  auto* health = car->gameObject()->AddComponent<CarHealth>();
  online->PlayerCarSpawned(car->gameObject(), car, health);
  EXPECT_EQ(panel->_playerCarController.get(), car);
  Set(buttons->gasButton, 1.f);
  Frames(2);
  EXPECT_FLOAT_EQ(car->gasInput, 1.f);

  health->OnCarDead.Invoke();
  EXPECT_FALSE(panel->_playerCarController);
  // The slider still stands at 1, so a panel that kept the car would write the gas back within the
  // two frames below.
  car->gasInput = 0.f;
  Frames(2);
  EXPECT_FLOAT_EQ(car->gasInput, 0.f);

  auto* second = engine::test::BuildCar<CarPhysicsController>("Second", {10, 0.4f, 0});
  // The new car comes without a health component, and the respawn event follows after the spawner
  // knows the car.
  online->PlayerCarSpawned(second->gameObject(), second, nullptr);
  MultiplayerSpawners::onPlayerCarRespawned().Invoke();
  EXPECT_EQ(panel->_playerCarController.get(), second);
  MPC::SetMode(MPC::GameMode::SinglePlayer);
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::None;
}

}  // namespace
