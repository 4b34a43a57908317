/*
 * Builds the walk-in garage and holds the pieces it shares with the customisation garage: a parked
 * car, the hall and the canvas with its services. BuildWalkInGarage parks the cars, adds the
 * walking player, then fills in the controller's fields while its object is switched off. A spot
 * by each car ties car, player and controller together. Getting in and out goes through
 * WalkInSeat, the test drive straight to the controller, which is switched on only when all this
 * is in place.
 */
#include "scenes/walkin/WalkInKit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Animator.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/garage/walkin/GarageController.h"
#include "game/garage/walkin/WalkInPlayer.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/carmodels/CarModels.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::walkin {

namespace {
// Returns a pointer into the list of carmodels::Specs(), or null with a logged error when no id
// matches.
const carmodels::CarModelSpec* FindCarSpec(const std::string& id) {
  for (const carmodels::CarModelSpec& spec : carmodels::Specs()) {
    if (id == spec.id) return &spec;
  }
  engine::Debug::LogError("[WalkInGarage] no car model \"" + id + "\"");
  return nullptr;
}
}  // namespace

// The spec is found first, so an unknown id leaves no empty object behind. `at` is a world
// position, whatever the parent. The result can be null, and callers must test it.
CarPhysicsController* ShowroomCar(engine::Transform* parent, const std::string& id, Vector3 at, float yaw) {
  const carmodels::CarModelSpec* spec = FindCarSpec(id);
  if (!spec) return nullptr;
  GameObject* car = GameObject::Create(id, parent);
  car->transform()->SetPosition(at);
  car->transform()->SetEulerAngles({0, yaw, 0});
  carmodels::BuildCarModel(*car, *spec);
  // It stands where it is shown: no rolling off while the player walks round it.
  if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  return car->GetComponent<CarPhysicsController>();
}

// Walls are 1 thick and centred half a unit outside, so their inner faces lie on the given size:
// for a width of 24 the right wall is centred at 12.5 and its face is at 12. The floor's top is at
// y 0.
void Hall(float width, float depth) {
  constexpr float kWallHeight = 6.f;
  crashtests::Block("Floor", {0, -0.5f, 0}, {width, 1, depth}, "Plane");
  crashtests::Block("BackWall", {0, kWallHeight / 2, depth / 2 + 0.5f}, {width, kWallHeight, 1});
  crashtests::Block("FrontWall", {0, kWallHeight / 2, -depth / 2 - 0.5f}, {width, kWallHeight, 1});
  crashtests::Block("LeftWall", {-width / 2 - 0.5f, kWallHeight / 2, 0}, {1, kWallHeight, depth});
  crashtests::Block("RightWall", {width / 2 + 0.5f, kWallHeight / 2, 0}, {1, kWallHeight, depth});
}

engine::GameObject* GarageCanvas(scenes::garage::GarageUi& ui) {
  ui.canvas = scenes::appflow::MenuCanvas("Canvas");
  scenes::garage::BuildServices(ui);  // loader, profile, adverts, window manager, notices
  return ui.canvas;
}

namespace {

using scenes::garage::Bar;
using scenes::garage::Button;
using scenes::garage::Label;
using scenes::garage::Panel;

constexpr float kCarSpacing = 5.f;
// Neighbouring spots are 5 apart and reach 2 + 2 = 4 together, so the player is in reach of one
// car at a time. Keep the radius below half the spacing.
constexpr float kSpotRadius = 2.f;

// Declares the trigger and no states, so that the animator on the mission text knows the name.
std::shared_ptr<engine::AnimatorController> HintAnimation() {
  auto c = std::make_shared<engine::AnimatorController>("MissionHint");
  c->AddParameter("MissionChange", engine::AnimatorParameterType::Trigger);
  return c;
}

// The on-foot player with the camera over their shoulder.
WalkInPlayer* Walker(const WalkInSpec& spec) {
  GameObject* player = GameObject::Create("Player");
  player->SetTag("Player");
  // A quarter of the depth behind the middle, while the cars stand a quarter in front of it.
  player->transform()->SetPosition({0, 0, -spec.depth / 4});
  auto* walker = player->AddComponent<WalkInPlayer>();
  // What the camera sees of the player: a body to walk with, no collider of its own.
  GameObject* body = GameObject::Create("Body", player->transform());
  // Half of the 1.8 height, so the feet are at the player's origin.
  body->transform()->SetLocalPosition({0, 0.9f, 0});
  body->AddComponent<engine::MeshFilter>()->SetMesh(cars::SubdividedBox({0.6f, 1.8f, 0.4f}, 1));
  auto look = engine::Material::Create("WalkerBody");
  look->SetColor({0.9f, 0.55f, 0.1f, 1.f});
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
  // No collider is added here to stop the player at the walls, so these limits lie 1 unit inside
  // them. A hall 24 by 20 gives x -11 to 11 and z -9 to 9.
  walker->areaMin = {-spec.width / 2 + 1, -spec.depth / 2 + 1};
  walker->areaMax = {spec.width / 2 - 1, spec.depth / 2 - 1};
  // A child of the player, so it moves and turns with them.
  GameObject* cam = GameObject::Create("TPSCamera", player->transform());
  cam->SetTag("MainCamera");
  cam->transform()->SetLocalPosition({1.2f, 2.6f, -3.5f});  // over the right shoulder
  cam->transform()->SetLocalEulerAngles({12, 0, 0});
  cam->AddComponent<engine::Camera>()->backgroundColor = {0.1f, 0.11f, 0.14f, 1.f};
  return walker;
}

}  // namespace

GarageController* BuildWalkInGarage(const WalkInSpec& spec) {
  scenes::garage::GarageUi ui;
  GameObject* canvas = GarageCanvas(ui);
  Hall(spec.width, spec.depth);

  GameObject* container = GameObject::Create("CarContainer");
  std::vector<CarPhysicsController*> cars;
  const float carsZ = spec.depth / 4;
  for (size_t i = 0; i < spec.cars.size(); ++i) {
    // Centres the row on x 0: three cars stand at -5, 0 and 5, two at -2.5 and 2.5. An id with no
    // model leaves its place empty.
    const float x = (static_cast<float>(i) - static_cast<float>(spec.cars.size() - 1) / 2.f) * kCarSpacing;
    if (CarPhysicsController* car = ShowroomCar(container->transform(), spec.cars[i], {x, 0.6f, carsZ}, 180.f)) {
      cars.push_back(car);
    }
  }
  WalkInPlayer* walker = Walker(spec);

  // Switched on once wired: it collects the cars when it wakes.
  GameObject* controller = GameObject::Create("GarageController");
  controller->SetActive(false);
  auto* garage = controller->AddComponent<GarageController>();
  garage->CarContainer = container;

  Label(canvas, "Title", {-620, 470}, spec.title, 560);
  // Holds what belongs to walking, so it can be hidden as one. Controls, Dashboard and Exit hang
  // on the main canvas and aren't affected by it.
  GameObject* tps = engine::CreateUiObject("TPSCanvas", canvas->transform());
  engine::RectOf(tps)->SetSizeDelta({1920, 1080});
  garage->TPSCanvas = tps;
  engine::Text* mission = Label(tps, "Mission", {0, 400}, GarageController::kSelectHint, 900);
  garage->MissionText = mission;
  auto* hint = mission->gameObject()->AddComponent<engine::Animator>();
  hint->runtimeAnimatorController = HintAnimation();
  garage->MissionAnim = hint;
  garage->CarMarkText = Label(tps, "CarMark", {0, 320}, "", 600);

  // A dark plate under the button, so its caption still reads while the button is dimmed.
  Panel(tps, "GetInPlate", {620, -300}, {320, 100});
  GameObject* getIn = Button(tps, "GetIn", {620, -300}, "Get in", nullptr, {320, 100}, true);
  garage->GetInButton = getIn->GetComponent<engine::Button>();
  GameObject* getOut = Button(tps, "GetOut", {620, -430}, "Get out", nullptr, {320, 90});
  garage->GetOutButton = getOut->GetComponent<engine::Button>();
  // The player starts on foot, with nothing to get out of.
  getOut->SetActive(false);

  GameObject* controls = engine::CreateUiObject("TPSControls", tps->transform());
  engine::RectOf(controls)->SetSizeDelta({1920, 1080});
  garage->TPSControls = controls;
  // Opposite pedals work on one axis with values 1 and -1.
  walker->forward = crashtests::Pedal(controls, "Forward", {-620, -260}, "Vertical", 1.f);
  walker->back = crashtests::Pedal(controls, "Back", {-620, -440}, "Vertical", -1.f);
  walker->left = crashtests::Pedal(controls, "Left", {-800, -350}, "Horizontal", -1.f);
  walker->right = crashtests::Pedal(controls, "Right", {-440, -350}, "Horizontal", 1.f);

  GameObject* statsWindow = Panel(tps, "CarStatsWindow", {620, 60}, {560, 330}, false);
  garage->CarStatsWindow = statsWindow;
  struct Row {
    const char* name;
    const char* caption;
    engine::Ref<engine::Image> GarageController::*bar;
    float y;
  };
  // Each row stores its bar in the controller field that its member pointer names; the bars start
  // at 0.
  for (const Row& row : {Row{"Acceleration", "Acceleration", &GarageController::Acceleration, 100},
                         Row{"Control", "Control", &GarageController::Control, 0},
                         Row{"TopSpeed", "Top speed", &GarageController::TopSpeed, -100}}) {
    Label(statsWindow, std::string(row.name) + "Caption", {-130, row.y + 25}, row.caption, 260);
    garage->*row.bar = Bar(statsWindow, row.name, {60, row.y - 15}, {420, 22}, style::kStar, 0.f);
  }

  GameObject* drive = Panel(canvas, "Controls", {620, -300}, {360, 130}, false);
  garage->Controls = drive;
  GameObject* dashboard = Panel(canvas, "Dashboard", {0, -440}, {520, 90}, false);
  garage->Dashboard = dashboard;
  Label(dashboard, "Engine", {0, 0}, "engine running", 480);

  GameObject* exit = Button(canvas, "Exit", {800, 470}, "Exit", nullptr, {240, 80});
  garage->PauseBtn = exit;
  auto* out = exit->AddComponent<ViydiPlz>();
  crashtests::OnClick(exit->GetComponent<engine::Button>(), out, [](ViydiPlz& v) { v.VihodVGarazh(); });

  // Sits on the controller's object, which is still switched off, so it wakes together with the
  // garage, after its fields are set.
  auto* seat = garage->gameObject()->AddComponent<WalkInSeat>();
  seat->garage = garage;
  seat->player = walker;
  crashtests::OnClick(garage->GetInButton.get(), seat, [](WalkInSeat& s) { s.GetIn(); });
  crashtests::OnClick(garage->GetOutButton.get(), seat, [](WalkInSeat& s) { s.GetOut(); });
  GameObject* go = Button(drive, "Drive", {0, 0}, "Start the test", nullptr, {320, 100}, true);
  crashtests::OnClick(go->GetComponent<engine::Button>(), garage, [](GarageController& g) { g.PlayerGetIn(); });
  // Without adverts the stats window lets the player go straight to the test.
  if (!engine::RemoteSwitches::GetBool("ShowAds", true)) {
    // GetBool falls back to true, so without a value for the switch this button isn't made.
    GameObject* quick = Button(statsWindow, "QuickTest", {0, -200}, "Quick test", nullptr, {300, 80});
    crashtests::OnClick(quick->GetComponent<engine::Button>(), garage, [](GarageController& g) { g.ShowRewardedAd(); });
  }

  for (CarPhysicsController* car : cars) {
    GameObject* spot = GameObject::Create("Spot", car->transform());
    // World coordinates: 3 units toward negative z from the car, the side the player starts on.
    spot->transform()->SetPosition(car->transform()->position() + Vector3{0, 0, -3.f});
    auto* s = spot->AddComponent<GarageCarSpot>();
    s->garage = garage;
    s->player = walker;
    s->car = car;
    s->radius = kSpotRadius;
  }
  controller->SetActive(true);
  // Comes after the switch-on, so it acts on a controller that has already woken.
  garage->HideGUI();
  engine::Debug::Log(std::string("[") + spec.scene + "] ready");
  return garage;
}

}  // namespace scenes::walkin
