// The walk-in garages: showroom cars that cannot be damaged, the customisation garage's choice of car and
// its sliders, the camera rig's pitch stops, the legacy level-gated upgrade button, and the nitro fill
// in single player and across an online car's death and respawn.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarSettings.h"
#include "game/appflow/online/OnlineMatch.h"
#include "game/garage/crashgarage/ConfirmationPanel.h"
#include "game/garage/walkin/AnimatedNosButton.h"
#include "game/garage/walkin/CustomisationWidgets.h"
#include "game/garage/walkin/GarageController.h"
#include "game/garage/walkin/WalkInPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/carstats/CarStats.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/gamemode/OnlineCarHooks.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "tests/support/CarTestRig.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Gives the car a CarHealth and a visible dummy on purpose: the tests check that a garage removes
// the first and hides the second, which would pass trivially on a car that never had them. A null
// parent leaves the car without one.
CarPhysicsController* ShowroomCar(const std::string& name, GameObject* parent) {
  auto* car = engine::test::BuildCar<CarPhysicsController>(name, {0, 0.5f, 0});
  car->transform()->SetParent(parent ? parent->transform() : nullptr, true);
  car->gameObject()->AddComponent<CarHealth>();
  auto* seat = car->gameObject()->AddComponent<CarManeken>();
  seat->Maneken = GameObject::Create("Dummy", car->transform());
  return car;
}

// The match hooks, the car settings and the input state are global. They are reset after each test
// so that a held button, a changed behaviour type or a hook set by one test does not reach the
// next.
class WalkInGarage : public engine::test::EngineTest {
 protected:
  void TearDown() override {
    // The fake match is a local of its test and is already gone when this runs, so the installed
    // pointers must be dropped here before anything else can use them.
    OnlineMatch::Install(nullptr);
    OnlineCarHooks::Install(nullptr);
    engine::CarSettings::ResetForTests();
    engine::Input::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(WalkInGarage, ShowroomCarsCannotBeDamagedAndTheirDummiesAreHidden) {
  GameObject* container = GameObject::Create("CarContainer");
  CarPhysicsController* a = ShowroomCar("A", container);
  CarPhysicsController* b = ShowroomCar("B", container);
  GameObject* holder = GameObject::Create("GarageController");
  // The holder is off while the component is added and wired, so that CarContainer is already set
  // when switching the holder on starts the garage.
  holder->SetActive(false);
  auto* garage = holder->AddComponent<GarageController>();
  garage->CarContainer = container;
  holder->SetActive(true);
  Frames(1);
  ASSERT_EQ(garage->cars.size(), 2u);
  for (CarPhysicsController* car : {a, b}) {
    EXPECT_FALSE(car->useDamage);
    EXPECT_EQ(car->GetComponent<CarHealth>(), nullptr);
    EXPECT_FALSE(car->GetComponent<CarManeken>()->Maneken->activeSelf());
  }
  EXPECT_EQ(GarageController::Instance(), garage);
}

// A car's stats fill the window's bars on the scales of the garage's stat bars, not past full.
TEST_F(WalkInGarage, StatsWindowShowsTheCarsStatsAsFills) {
  GameObject* holder = GameObject::Create("GarageController");
  auto* garage = holder->AddComponent<GarageController>();
  garage->CarStatsWindow = GameObject::Create("Stats");
  garage->CarStatsWindow->SetActive(false);
  garage->GetInButton = GameObject::Create("GetIn")->AddComponent<engine::Button>();
  for (auto* bar : {&garage->Acceleration, &garage->Control, &garage->TopSpeed}) {
    *bar = GameObject::Create("Bar")->AddComponent<engine::Image>();
  }
  CarPhysicsController* car = ShowroomCar("A", nullptr);
  auto* stats = car->gameObject()->AddComponent<CarStats>();
  stats->NitroValue = 100;   // of 200
  stats->ControlValue = 10;  // of 40
  stats->EngineValue = 260;  // of 260
  garage->ShowGUI(car->transform());
  EXPECT_TRUE(garage->CarStatsWindow->activeSelf());
  EXPECT_TRUE(garage->GetInButton->interactable());
  // Each bar has its own scale: 100 of 200 is 0.5, 10 of 40 is 0.25, and 260 of 260 is exactly
  // full.
  EXPECT_FLOAT_EQ(garage->Acceleration->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(garage->Control->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(garage->TopSpeed->fillAmount(), 1.f);
  garage->HideGUI();
  EXPECT_FALSE(garage->CarStatsWindow->activeSelf());
  EXPECT_FALSE(garage->GetInButton->interactable());
}

// The stored "carName" picks the shown car; empty or unknown, the first of the list.
TEST_F(WalkInGarage, CustomisationGarageShowsTheStoredCarOrTheFirst) {
  for (const char* stored : {"", "B", "Nope"}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::SetString("carName", stored);
    std::vector<CarPhysicsController*> cars{ShowroomCar("A", nullptr), ShowroomCar("B", nullptr)};
    GameObject* holder = GameObject::Create("Custom");
    holder->SetActive(false);
    auto* garage = holder->AddComponent<GarageControllerCustom>();
    for (CarPhysicsController* c : cars) {
      // The cars start switched off, so finding the shown one active proves that the garage
      // switched it on.
      c->gameObject()->SetActive(false);
      garage->cars.emplace_back(c->gameObject());
    }
    holder->SetActive(true);
    CarPhysicsController* shown = std::string(stored) == "B" ? cars[1] : cars[0];
    EXPECT_EQ(garage->currCar.get(), shown->gameObject());
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_EQ(shown->GetComponent<CarHealth>(), nullptr);
    EXPECT_EQ(GarageControllerCustom::CurrentController(), shown);
    // Only a name that matches no car is reported. An empty name falls back to the first car as
    // well, but without this message.
    EXPECT_EQ(log.Contains("[GarageControllerCustom] no car named \"Nope\"; showing A"), std::string(stored) == "Nope");
    // The cars and the garage are destroyed and a frame is run before the next name, so that each
    // pass meets only its own two cars and its own controller.
    for (CarPhysicsController* c : cars) engine::Destroy(c->gameObject());
    engine::Destroy(holder);
    Frames(1);
  }
}

TEST_F(WalkInGarage, DriveTrainAndBehaviourSlidersTakeOnlyTheirThreeValues) {
  CarPhysicsController* car = ShowroomCar("A", nullptr);
  auto* garage = GameObject::Create("Custom")->AddComponent<GarageControllerCustom>();
  garage->currCar = car->gameObject();
  auto* slider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
  // The range is wider than the values 1 to 3 that mean something, so that 0 and 4 can reach the
  // handlers instead of being limited by the slider.
  slider->SetMinValue(0);
  slider->SetMaxValue(5);
  auto* drive = slider->gameObject()->AddComponent<CarDriveTrainSlider>();
  auto* behaviour = slider->gameObject()->AddComponent<CarBehaviourSlider>();
  using B = engine::CarSettings::BehaviorType;
  struct Case {
    float value;
    engine::CarDriveTrain train;
    B behaviour;
  };
  // Both start values differ from what the first case expects, so a handler that does nothing
  // fails at once.
  car->driveTrain = engine::CarDriveTrain::RWD;
  engine::CarSettings::Instance().behaviorType = B::Racing;
  // The order matters: 4 and 0 come after 2 and must leave RWD and Drift as 2 set them. The 1.5
  // gives the FWD of 1 and not the RWD of 2, so a fraction is dropped and not rounded up.
  for (const Case& c : {Case{1.5f, engine::CarDriveTrain::FWD, B::Simulator}, Case{3.f, engine::CarDriveTrain::AWD, B::Fun},
                        Case{2.f, engine::CarDriveTrain::RWD, B::Drift}, Case{4.f, engine::CarDriveTrain::RWD, B::Drift},
                        Case{0.f, engine::CarDriveTrain::RWD, B::Drift}}) {
    SCOPED_TRACE(c.value);
    slider->SetValue(c.value);
    drive->SetDriveTrainModeBySlider(slider);
    behaviour->SetBehaviourTypeBySlider(slider);
    EXPECT_EQ(car->driveTrain, c.train);
    EXPECT_EQ(engine::CarSettings::Instance().behaviorType, c.behaviour);
  }
}

TEST_F(WalkInGarage, TheRigsPitchStopsAtItsLimitsAndThePivotTurnsHalfBack) {
  GameObject* yaw = GameObject::Create("RootY");
  GameObject* pitch = GameObject::Create("RootX", yaw->transform());
  auto* rig = yaw->AddComponent<CameraControl>();
  rig->RootY = yaw->transform();
  rig->RootX = pitch->transform();
  Frames(1);
  // Cleared after the first frame, so the pitch is counted from a known zero whatever the start of
  // the rig left in it.
  rig->Turn = {0, 0};
  engine::Input::SetAxis("Mouse Y", 10.f);
  rig->UpdateMe();
  EXPECT_FLOAT_EQ(rig->Turn.y, 0.f) << "no button held: nothing turns";
  engine::Input::SetMouseButton(0, true);
  // Each call adds to the pitch, and three of them at an axis of 10 are enough to run into the
  // upper limit.
  for (int i = 0; i < 3; ++i) rig->UpdateMe();
  EXPECT_FLOAT_EQ(rig->Turn.y, CameraControl::kMaxPitch);
  // The pivot tilts against Turn.y: at the upper limit it stands at -7.5 degrees, which Euler
  // angles in the range 0 to 360 report as 352.5. At the lower limit below, the tilt is positive
  // and reads as a plain 37.5.
  EXPECT_NEAR(pitch->transform()->localRotation().eulerAngles().x, 360.f - 7.5f, 1e-3f);
  engine::Input::SetAxis("Mouse Y", -40.f);
  for (int i = 0; i < 4; ++i) rig->UpdateMe();
  EXPECT_FLOAT_EQ(rig->Turn.y, CameraControl::kMinPitch);
  EXPECT_NEAR(pitch->transform()->localRotation().eulerAngles().x, 37.5f, 1e-3f);
}

// The player walks on the arrow keys' axis and stops at a car instead of walking through it.
TEST_F(WalkInGarage, ThePlayerWalksForwardAndStopsInFrontOfACar) {
  auto* walker = GameObject::Create("Player")->AddComponent<WalkInPlayer>();
  // The area reaches to 20 on each side while the car stands at z = 5, so the edge of the area
  // cannot be what stops the player.
  walker->areaMin = {-20, -20};
  walker->areaMax = {20, 20};
  CarPhysicsController* car = ShowroomCar("Car", nullptr);
  car->transform()->SetPosition({0, 0.5f, 5.f});
  car->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // a showroom car stands still
  Frames(1);
  engine::Input::SetAxis("Vertical", 1.f);
  Frames(60);
  // Measured on the way, because a player that never moved would also pass the check for stopping
  // short of the car.
  const float walked = walker->transform()->position().z;
  EXPECT_GT(walked, 1.5f) << "it walks while the axis is held";
  Frames(120);
  const float front = walker->transform()->position().z;
  EXPECT_LT(front, 5.f - 1.f) << "stopped short of the car's body";
  Frames(30);
  // The axis is still held during these 30 frames, so an unchanged position means that the player
  // is blocked and not merely slow.
  EXPECT_FLOAT_EQ(walker->transform()->position().z, front);
  engine::Input::SetAxis("Vertical", -1.f);
  Frames(30);
  EXPECT_LT(walker->transform()->position().z, front) << "and can step back";
}

// Sets up one car, the money store and the confirmation dialog, which a purchase passes through:
// BuyUpgrade on an item only opens the dialog, and ConfirmPurchase then installs the level and
// takes the money. The car's name matters, since it becomes part of the preference key under which
// the level is stored.
class LegacyUpgrade : public WalkInGarage {
 protected:
  void SetUp() override {
    WalkInGarage::SetUp();
    GameObject::Create("GameData")->AddComponent<GameData>();
    car = ShowroomCar("KNIGHT", nullptr)->gameObject()->AddComponent<CarStats>();
    car->OriginalEngineValue = 170;
    GameObject* root = GameObject::Create("Confirmation");
    root->AddComponent<engine::Image>();
    dialog = root->AddComponent<ConfirmationPanel>();
    dialog->Panel = GameObject::Create("Panel", root->transform());
    dialog->PriceText = GameObject::Create("Price")->AddComponent<engine::Text>();
    Frames(1);
  }
  // Builds a complete item for the engine upgrade and returns it already showing its state for the
  // car. The three panels carry the names that the test cases compare with, so renaming one here
  // breaks those checks.
  UpgradeItem* Item(int level, float cost) {
    GameObject* g = GameObject::Create("Item");
    g->AddComponent<engine::Button>();
    auto* item = g->AddComponent<UpgradeItem>();
    item->itemLevel = level;
    item->Cost = cost;
    item->upgradeName = "engine";
    item->InstalledPanel = GameObject::Create("Installed", g->transform());
    item->AvailablePanel = GameObject::Create("Available", g->transform());
    item->BlockPanel = GameObject::Create("Blocked", g->transform());
    item->ItemCostText = GameObject::Create("Cost")->AddComponent<engine::Text>();
    item->ItemInstalledText = GameObject::Create("Installed")->AddComponent<engine::Text>();
    item->RequirementText = GameObject::Create("Required")->AddComponent<engine::Text>();
    // Called by hand once all the fields are set, because the component was added before its
    // panels and texts existed. UpdateItem comes after it and ties the item to the car.
    item->Awake();
    item->UpdateItem(car);
    return item;
  }
  CarStats* car = nullptr;
  ConfirmationPanel* dialog = nullptr;
};

TEST_F(LegacyUpgrade, ItemsBelowTwoShowInstalledAtTwoAvailableAboveLocked) {
  struct Case {
    int level;
    const char* shown;
    bool interactable;
  };
  // The state follows the item's level and not a purchase: nothing has been bought for this car,
  // yet the level 1 item shows as installed. Only level 2 can be pressed.
  for (const Case& c : {Case{1, "Installed", false}, Case{2, "Available", true}, Case{3, "Blocked", false}}) {
    SCOPED_TRACE(c.level);
    UpgradeItem* item = Item(c.level, 500);
    for (const auto& panel : {item->InstalledPanel, item->AvailablePanel, item->BlockPanel}) {
      EXPECT_EQ(panel->activeSelf(), panel->name() == c.shown) << panel->name();
    }
    EXPECT_EQ(item->GetComponent<engine::Button>()->interactable(), c.interactable);
  }
  EXPECT_EQ(Item(2, 500)->ItemCostText->text(), "500");
  EXPECT_EQ(Item(1, 500)->ItemInstalledText->text(), "\nINSTALLED");
  EXPECT_EQ(Item(3, 500)->RequirementText->text(), "REQUIRE\n");
}

// Confirmed, the level is installed and paid once; the same level again is never charged.
TEST_F(LegacyUpgrade, ConfirmedPurchaseInstallsOnceAndCancelChargesNothing) {
  // Enough for two purchases at 500. A wrongly repeated charge would therefore go through and
  // leave 200, where the test expects 700.
  GameData::SetMoney(1200);
  UpgradeItem* item = Item(2, 500);
  item->BuyUpgrade();
  ASSERT_TRUE(dialog->open());
  EXPECT_EQ(dialog->PriceText->text(), "500");
  dialog->CancelConfirmation();
  EXPECT_FALSE(dialog->open());
  EXPECT_FLOAT_EQ(GameData::Money(), 1200);
  // The cancelled attempt must leave the item usable, so the same one is bought again.
  item->BuyUpgrade();
  dialog->ConfirmPurchase();
  EXPECT_FLOAT_EQ(GameData::Money(), 700);
  EXPECT_EQ(car->EngineUpgradeLevel, 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("car_KNIGHT_upgrade_engine_level_installed"), 2);
  // The dialog is confirmed once more although level 2 is already installed. The request is turned
  // down for not being above the installed level, before any money is taken.
  item->BuyUpgrade();
  dialog->ConfirmPurchase();
  EXPECT_FLOAT_EQ(GameData::Money(), 700);
  EXPECT_TRUE(log.Contains("[UpgradeItem] level 2 of engine on KNIGHT is not above the installed 2"));
}

TEST_F(WalkInGarage, NitroFillCountsFromFiveUnits) {
  struct Case {
    float current, full, fill;
  };
  // The fill is (current - 5) / (full - 5): 52.5 of 100 gives 47.5 / 95 = 0.5. Below five units it
  // goes negative and is not limited to zero, as 2 of 100 shows. With a full value of 5 the
  // division would be 0 / 0, and the result must be 0.
  for (const Case& c : {Case{5, 100, 0}, Case{100, 100, 1}, Case{52.5f, 100, 0.5f}, Case{2, 100, -3.f / 95.f},
                        Case{5, 5, 0}}) {
    EXPECT_FLOAT_EQ(AnimatedNosButton::Fill(c.current, c.full), c.fill) << c.current << " of " << c.full;
  }
}

// An online match as the nitro button sees it: one local car that dies and comes back.
class FakeMatch : public OnlineMatchHooks, public OnlineCarHooks {
 public:
  bool IsMultiplayer() const override { return true; }
  Kind ModeInMultiplayer() const override { return Kind::FreeRide; }
  void SwitchToSinglePlayer() override {}
  // With a car present the action runs at once, otherwise it is kept until the test calls it.
  // There is one slot, so a second registration replaces the first.
  void AddCallbackOnPlayerCarSpawn(engine::Object*, std::function<void()> action) override {
    if (car.controller) action();
    else waiting = std::move(action);
  }
  engine::Event<>& onPlayerCarRespawned() override { return respawned; }
  // Having no car is reported as an empty optional, so a caller has to check before it reads the
  // controller or the health.
  std::optional<PlayerCar> CurrentPlayerCar() const override {
    if (!car.controller) return std::nullopt;
    return car;
  }
  void AddKill(int) override {}
  void ClearDeathMark() override {}
  PlayerCar car;
  std::function<void()> waiting;
  engine::Event<> respawned;
};

TEST_F(WalkInGarage, OnlineNitroFollowsTheLocalCarAndShowsFullWhileItIsDead) {
  FakeMatch match;
  // One object serves both hook interfaces. It is installed before the button is created, so that
  // the button finds an online match when it starts.
  OnlineMatch::Install(&match);
  OnlineCarHooks::Install(&match);
  GameObject* g = GameObject::Create("NOS");
  auto* button = g->AddComponent<AnimatedNosButton>();
  button->NoSFILLImage = GameObject::Create("Fill")->AddComponent<engine::Image>();
  Frames(1);
  EXPECT_FLOAT_EQ(button->NoSFILLImage->fillAmount(), 1.f) << "no car yet";

  // Puts a new car into the match with its nitro half full by the fill formula, but announces
  // nothing. The caller must then run the waiting action or raise the respawn event, as a match
  // would.
  auto spawn = [&](const char* name) {
    CarPhysicsController* car = ShowroomCar(name, nullptr);
    car->NoSFull = 100;
    car->NoS = 52.5f;
    match.car = {car, car->GetComponent<CarHealth>()};
    return car;
  };
  spawn("First");
  // An assertion that stops the test, because calling an empty std::function on the next line
  // would throw.
  ASSERT_TRUE(match.waiting);
  match.waiting();
  Frames(1);
  EXPECT_NEAR(button->NoSFILLImage->fillAmount(), 0.5f, 0.05f);

  // The match still holds the first car at this point, so the button must let go of it because of
  // the death itself. The pointer is checked before another frame runs.
  match.car.health->OnCarDead();
  EXPECT_EQ(button->_playerCarController.get(), nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(button->NoSFILLImage->fillAmount(), 1.f) << "dead and not yet back";

  CarPhysicsController* second = spawn("Second");
  // Five units count as an empty bar, which sets the second car apart from the first with its
  // 52.5.
  second->NoS = 5;
  match.respawned();
  EXPECT_EQ(button->_playerCarController.get(), second);
  // The respawn event belongs to the match and outlives the button. A listener left behind would
  // be called on a destroyed object at the next respawn.
  engine::Destroy(g);
  Frames(1);
  EXPECT_EQ(match.respawned.Count(), 0) << "the destroyed button stops listening";
}

TEST_F(WalkInGarage, SinglePlayerNitroFillFollowsTheSpawnedCar) {
  // Without a level spawner the button has no car and shows full.
  GameObject* g = GameObject::Create("NOS");
  auto* button = g->AddComponent<AnimatedNosButton>();
  button->NoSFILLImage = GameObject::Create("Fill")->AddComponent<engine::Image>();
  Frames(1);
  EXPECT_FLOAT_EQ(button->NoSFILLImage->fillAmount(), 1.f);
  CarPhysicsController* car = ShowroomCar("Player", nullptr);
  car->NoSFull = 100;
  car->NoS = 5;
  // The car is handed to the button directly, as no spawner exists here to do it. Its 5 units of
  // 100 must bring the fill from 1 down to about 0, so a button that ignores the car fails.
  button->_playerCarController = car;
  Frames(1);
  EXPECT_NEAR(button->NoSFILLImage->fillAmount(), 0.f, 0.05f);
}

}  // namespace
