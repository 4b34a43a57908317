/*
 * Checks the on-screen controls of the phone player: which layout is shown and remembered, and
 * whether the buttons reach the car, the scene and the player controller. A prefab builder creates
 * the player with its controls, and the fixture registers it in the settings, so the game
 * controller is what brings it into the scene. The tests then press buttons and look at the
 * result. The desktop case skips the game controller and creates the same controls directly.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/secondpackage/VehicleSettings.h"
#include "game/vehicle/softbody/GameController.h"
#include "game/vehicle/softbody/MobileUI.h"
#include "tests/game/vehicle/softbody_TestCar.h"
#include "tests/support/EngineTest.h"

namespace softbody_test {
namespace {

// Remembers the input it was given, so a test can compare it with the player's own.
struct HudDouble : SteeringButtonsLink {
  sp::UserInput* input = nullptr;
  void SetSteeringInput(sp::UserInput* in) override { input = in; }
};

// The order fixes the layout indices: 0 is Arrows, 1 is Wheel, 2 is Tilt. The object names are
// also the texts expected on the label.
const char* kLayouts[] = {"Arrows", "Wheel", "Tilt"};

// The phone's player controller: input, controller, and the on-screen controls under it.
void BuildMobilePlayer(GameObject& root, bool canExit) {
  auto* input = root.AddComponent<sp::UserInput>();
  // The keyboard is switched off so that the on-screen controls are the source of input.
  input->ReadKeyboard = false;
  root.AddComponent<sp::PlayerController>()->CanExitFromCar = canExit;
  GameObject* ui = GameObject::Create("MobileUI", root.transform());
  auto* m = ui->AddComponent<MobileUI>();
  m->UserInput = input;
  for (const char* name : kLayouts) {
    m->AllControls.push_back(GameObject::Create(name, ui->transform())->AddComponent<sp::MobileControlLayout>());
  }
  m->CurrentControlText = GameObject::Create("ControlName", ui->transform())->AddComponent<Text>();
  auto button = [&](const char* name) { return GameObject::Create(name, ui->transform())->AddComponent<Button>(); };
  m->SelectNextControl = button("NextLayout");
  m->RestoreCarBtn = button("Restore");
  m->SwitchLightsBtn = button("Lights");
  m->NextGearBtn = button("GearUp");
  m->SetNextCarBtn = button("NextCar");
  m->ExitFromCar = button("Exit");
}

class SoftBodyMobileUITest : public engine::test::EngineTest {
 protected:
  MobileUI* ui = nullptr;
  GameController* gc = nullptr;
  HudDouble* hud = nullptr;

  // Settings, stored index, cars and HUD are all in place before the game controller is added,
  // because it finds them when it starts. A negative index stores nothing. The cars stand 10 m
  // apart so that they don't touch.
  void Start(bool mobile, int storedIndex, bool canExit = false, int cars = 1) {
    auto settings = sp::VehicleSettings::Get();
    settings->MobilePlatformOverride = mobile;
    Resources::RegisterPrefab("MobilePlayer", [canExit](GameObject& root) { BuildMobilePlayer(root, canExit); });
    settings->MobilePlayerController =
        std::static_pointer_cast<const Prefab>(Resources::Load<Prefab>("MobilePlayer"));
    if (storedIndex >= 0) PlayerPrefs::SetInt("MobileControlsIndex", storedIndex);
    Ground();
    for (int i = 0; i < cars; ++i) BuildTestCar("Car" + std::to_string(i), {10.f * i, 0.6f, 0}, true);
    hud = GameObject::Create("HUD")->AddComponent<HudDouble>();
    gc = GameObject::Create("GameController")->AddComponent<GameController>();
    Frames(2);
    // The search includes inactive objects, as the controls may have been switched off.
    ui = FindObjectOfType<MobileUI>(true);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto& l : ui->AllControls) out.push_back(l->gameObject()->activeSelf());
    return out;
  }
  // The object must exist and carry a Button, since the result of the search is used without a
  // check.
  Button* Named(const char* name) const { return GameObject::Find(name)->GetComponent<Button>(); }
};

// Index 1 shows the Wheel. Next goes to 2 and then wraps to 0, and each change must be stored at
// once so that the next start finds it.
TEST_F(SoftBodyMobileUITest, StoredLayoutIsShownAndNextLayoutWrapsAndIsStored) {
  Start(true, 1);
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->gameObject()->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(ui->CurrentControlText->text(), "Wheel");
  // Every layout feeds the player's input, and so do the HUD's steering buttons.
  sp::UserInput* input = gc->Player1->Input.get();
  EXPECT_EQ(ui->AllControls[0]->userInput(), input);
  EXPECT_EQ(hud->input, input);
  EXPECT_EQ(ui->PlayerController.get(), gc->Player1.get());

  ui->SelectNextControl->Press();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(PlayerPrefs::GetInt("MobileControlsIndex"), 2);
  ui->SelectNextControl->Press();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ui->CurrentControlText->text(), "Arrows");
  EXPECT_EQ(PlayerPrefs::GetInt("MobileControlsIndex"), 0);
}

// With three layouts, index 7 matches none. Next must then start from the first one: a plain (7 +
// 1) % 3 would give 2 and show Tilt instead.
TEST_F(SoftBodyMobileUITest, StoredIndexBeyondTheListShowsNoLayoutUntilNext) {
  Start(true, 7);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  ui->SelectNextControl->Press();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

// With the platform set to desktop the controls have to switch themselves off, and their layouts
// must be left without an input.
TEST_F(SoftBodyMobileUITest, DesktopKeepsTheControlsOff) {
  auto settings = sp::VehicleSettings::Get();
  settings->MobilePlatformOverride = false;
  GameObject* player = GameObject::Create("Player");
  Resources::RegisterPrefab("DesktopHud", [](GameObject& root) { BuildMobilePlayer(root, false); });
  Instantiate(std::static_pointer_cast<const Prefab>(Resources::Load<Prefab>("DesktopHud")), player->transform());
  Frames(1);
  auto* m = FindObjectOfType<MobileUI>(true);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->gameObject()->activeSelf());
  EXPECT_EQ(m->AllControls[0]->userInput(), nullptr);
}

TEST_F(SoftBodyMobileUITest, ButtonsReachTheCarAndTheScene) {
  // Two cars are needed for the last check, because with one the next car would be the same car
  // again.
  Start(true, 0, false, 2);
  auto* car = gc->PlayerCar1.get();
  auto* damage = car->GetComponent<VehicleDamageController>();
  // Without smoothing the mesh is mended during the button press, so it can be compared straight
  // away.
  damage->SmoothMeshRestore = false;
  Named("Lights")->Press();
  Named("GearUp")->Press();
  EXPECT_TRUE(car->LightsOn);
  EXPECT_EQ(car->CurrentGear, 2);
  // Without leave permission the exit button is hidden.
  EXPECT_FALSE(GameObject::Find("Exit") && GameObject::Find("Exit")->activeSelf());

  // Damage items are in world space. The car has been settling on its wheels, so the point on its
  // front and the directions are worked out from where it stands now.
  damage->AddDamageToQueue({car->transform()->TransformPoint({0, 0.5f, 2.f}), car->transform()->forward() * -50.f,
                            car->transform()->forward() * -1.f, 1.f, 1.f});
  Frames(1);
  ASSERT_NE(damage->DamageableMeshes[0].Verts, damage->DamageableMeshes[0].InitialVerts);
  Named("Restore")->Press();
  EXPECT_EQ(damage->DamageableMeshes[0].Verts, damage->DamageableMeshes[0].InitialVerts);

  Named("NextCar")->Press();
  EXPECT_NE(gc->PlayerCar1.get(), car);
}

// The permission set on the player controller decides whether the button is shown. Pressing it
// must leave the controller without a vehicle.
TEST_F(SoftBodyMobileUITest, ExitIsOfferedWhenTheControllerAllowsIt) {
  Start(true, 0, true);
  GameObject* exit = GameObject::Find("Exit");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->activeSelf());
  exit->GetComponent<Button>()->Press();
  EXPECT_EQ(gc->Player1->vehicle(), nullptr);
}

}  // namespace
}  // namespace softbody_test
