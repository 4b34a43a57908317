// The customisation garage "menu": one real car on a stand that a drag turns, the drive-train,
// behaviour and suspension sliders working on it, the paint-mode switch, the older level-gated engine
// upgrades with their confirmation dialog, the engine start and the way back to the crash-test garage.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarCustomization.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/garage/crashgarage/ConfirmationPanel.h"
#include "game/garage/crashgarage/SettingsViews.h"
#include "game/garage/crashgarage/WheelsUpgrades.h"
#include "game/garage/walkin/CustomisationWidgets.h"
#include "game/garage/walkin/GarageController.h"
#include "game/modes/movers/TweenRotation.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/carstats/CarStats.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/style/CanvasStyle.h"
#include "scenes/walkin/WalkInKit.h"

using engine::GameObject;

namespace scenes::walkin {

namespace {

using crashtests::OnClick;
using scenes::garage::Button;
using scenes::garage::Label;
using scenes::garage::Panel;

// Ids for ShowroomCar. One that it doesn't find is skipped in Stand, and the cars after it move up
// a place in garage.cars.
constexpr const char* kCars[] = {"KNIGHT", "Golf", "Camaro"};

// Builds one slider with a caption and a value label 40 above it, and keeps that label in step
// through SliderTextShow. A caller that wants its own wording asks for the label component through
// `label`; null means it isn't needed. The range is set before any listener is added, so setting
// it up calls none of them.
engine::Slider* TuningSlider(GameObject* parent, const std::string& name, const std::string& caption, float y,
                             float lo, float hi, bool whole, SliderTextShow** label = nullptr) {
  Label(parent, name + "Caption", {-150, y + 40}, caption, 260);
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition({40, y});
  engine::RectOf(g)->SetSizeDelta({360, 30});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};
  auto* slider = g->AddComponent<engine::Slider>();
  slider->SetMinValue(lo);
  slider->SetMaxValue(hi);
  slider->SetWholeNumbers(whole);
  engine::Text* value = Label(parent, name + "Value", {150, y + 40}, "", 160);
  auto* show = value->gameObject()->AddComponent<SliderTextShow>();
  show->txt = value;
  if (label) *label = show;
  slider->onValueChanged.AddListener(show, [show](float v) { show->ShowValue(v); });
  return slider;
}

// The stand the car turns on: the rig's yaw pivot (with the drag-stopped rotator) over its pitch pivot.
CameraControl* Stand(GarageControllerCustom& garage) {
  // Two nested pivots let yaw and tilt be turned separately: the cars hang under the tilt pivot,
  // which hangs under the yaw pivot. Only the outer one carries the automatic turn, about y.
  GameObject* yaw = GameObject::Create("Stand");
  auto* spin = yaw->AddComponent<RotateGameObj>();
  spin->m_EulerAngleVelocity = {0, 20, 0};
  GameObject* pitch = GameObject::Create("Tilt", yaw->transform());
  for (const char* id : kCars) {
    if (CarPhysicsController* car = ShowroomCar(pitch->transform(), id, {0, 0.6f, 0}, 200.f)) {
      // All cars stand on the same spot, so each starts hidden; garage->Awake() in
      // BuildCustomGarage brings up the chosen one.
      car->gameObject()->SetActive(false);
      garage.cars.emplace_back(car->gameObject());
    }
  }
  auto* rig = yaw->AddComponent<CameraControl>();
  rig->RootY = yaw->transform();
  rig->RootX = pitch->transform();

  GameObject* cam = GameObject::Create("RCCCamera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->backgroundColor = {0.1f, 0.11f, 0.14f, 1.f};
  auto* follow = cam->AddComponent<engine::CarCamera>();
  follow->cameraMode = engine::CarCamera::CameraMode::FIXED;
  // The same point as the Start spot below; change both together or the two views differ.
  follow->fixedPosition = {0, 2.4f, -7.f};
  rig->Cam = cam->transform();

  auto* positions = GameObject::Create("CustomCamSystem")->AddComponent<CustomCamSystem>();
  // A pointer to member lets one loop create each marker and store it in its own field of
  // CustomCamSystem.
  struct Spot {
    const char* name;
    engine::Ref<engine::Transform> CustomCamSystem::*field;
    engine::Vector3 at;
  };
  for (const Spot& s : {Spot{"Start", &CustomCamSystem::StartCamPosition, {0, 2.4f, -7}},
                        Spot{"Wheels", &CustomCamSystem::WheelsCamPos, {-3.5f, 0.8f, -2}},
                        Spot{"Drive", &CustomCamSystem::DriveCamPos, {0, 1.2f, -4}},
                        Spot{"BodyColor", &CustomCamSystem::BodyColorCamPos, {4, 2.5f, -4}},
                        Spot{"WheelsSmokeColor", &CustomCamSystem::WheelsSmokeColorCamPos, {-2, 0.6f, -5}}}) {
    GameObject* g = GameObject::Create(s.name, positions->transform());
    g->transform()->SetPosition(s.at);
    // The dot binds tighter than ->*, so this reads as positions->*(s.field).
    positions->*s.field = g->transform();
  }
  return rig;
}

// Needs the garage awake, as the ride height is applied to the current car while the panel is
// built. The sync components are given their slider before the listeners that use them are added.
void Tuning(GameObject* canvas) {
  GameObject* panel = Panel(canvas, "Tuning", {-600, 10}, {640, 700});
  Label(panel, "Heading", {0, 300}, "Tuning", 500);

  engine::Slider* behaviour = TuningSlider(panel, "Behaviour", "Handling", 200, 1, 3, true);
  auto* behaviourSync = behaviour->gameObject()->AddComponent<CarBehaviourSlider>();
  behaviourSync->carBehaviourSlider = behaviour;
  behaviour->onValueChanged.AddListener(behaviourSync, [behaviourSync](float) {
    behaviourSync->SetBehaviourTypeBySlider(behaviourSync->carBehaviourSlider.get());
  });

  SliderTextShow* driveLabel = nullptr;
  engine::Slider* drive = TuningSlider(panel, "DriveTrain", "Drive", 90, 1, 3, true, &driveLabel);
  auto* driveSync = drive->gameObject()->AddComponent<CarDriveTrainSlider>();
  driveSync->DriveTrainSlider = drive;
  // TuningSlider has already added a listener that writes the plain number to this label. Both run
  // on a change, so the wording stays only if this one runs after it.
  drive->onValueChanged.AddListener(driveLabel, [driveLabel](float v) { driveLabel->ShowValueWheelDrive(v); });

  engine::Slider* suspension = TuningSlider(panel, "Suspension", "Ride height", -20, 0, 1, false);
  // The car is looked up on every change, so the slider follows whichever is current and does
  // nothing when there is none. The distance goes from 0.05 at 0 to 0.35 at 1.
  suspension->onValueChanged.AddListener(suspension, [](float v) {
    if (CarPhysicsController* car = GarageControllerCustom::CurrentController()) {
      engine::CarCustomization::SetFrontSuspensionsDistances(car, 0.05f + 0.3f * v);
      engine::CarCustomization::SetRearSuspensionsDistances(car, 0.05f + 0.3f * v);
    }
  });
  // Set after the listener was added, so the change reaches the car: 0.05 + 0.3 / 3 = 0.15.
  suspension->SetValue(1.f / 3.f);  // the car's own 0.15
  engine::Slider* shown = TuningSlider(panel, "SuspensionPercent", "Ride height %", -130, 0, 100, false);
  // The player can't move this one: GetSliderValue takes the ride height slider as its target.
  shown->SetInteractable(false);
  auto* mirror = shown->gameObject()->AddComponent<GetSliderValue>();
  mirror->targetSlider = suspension;

  Label(panel, "PaintCaption", {0, -215}, "Paint", 500);
  auto* paint = panel->AddComponent<PaintModeButtons>();
  // Made without actions, then connected below through OnClick once the component has both of its
  // bars.
  GameObject* body = Button(panel, "Body", {-150, -270}, "Body", nullptr, {240, 70});
  GameObject* smoke = Button(panel, "Smoke", {150, -270}, "Smoke", nullptr, {240, 70});
  paint->BodyColor = scenes::garage::Bar(panel, "BodyColor", {-150, -325}, {240, 12}, {1, 1, 1, 1}, 1.f);
  paint->SmokeColor = scenes::garage::Bar(panel, "SmokeColor", {150, -325}, {240, 12}, {1, 1, 1, 1}, 1.f);
  OnClick(body->GetComponent<engine::Button>(), paint, [](PaintModeButtons& p) { p.SelectBodyColor(); });
  OnClick(smoke->GetComponent<engine::Button>(), paint, [](PaintModeButtons& p) { p.SelectSmokeColor(); });
}

// The engine's quality tried out on the car, not stored: before the first car entry it starts at the lowest.
void Quality(GameObject* canvas) {
  GameObject* panel = Panel(canvas, "Quality", {600, 445}, {640, 150});
  Label(panel, "Caption", {-170, 30}, "Graphics", 260);
  engine::Text* name = Label(panel, "Name", {170, 30}, "", 260);
  GameObject* g = engine::CreateUiObject("Slider", panel->transform());
  engine::RectOf(g)->SetAnchoredPosition({0, -35});
  engine::RectOf(g)->SetSizeDelta({500, 30});
  g->AddComponent<engine::Image>()->color = {0.35f, 0.38f, 0.45f, 1.f};
  auto* slider = g->AddComponent<engine::Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(2);
  slider->SetWholeNumbers(true);
  auto* quality = g->AddComponent<GraphicSlider>();
  // ChangeQualityLevel takes no argument, so the component needs its slider and name label before
  // the listener is added. Whole steps from 0 to 2 give three levels.
  quality->qualitySlider = slider;
  quality->qualityName = name;
  slider->onValueChanged.AddListener(quality, [quality](float) { quality->ChangeQualityLevel(); });
}

// Gives the label room for two lines of body text and returns it, so the call can sit inside an
// assignment.
engine::Text* Tall(engine::Text* t) {
  engine::RectOf(t->gameObject())->SetSizeDelta({440, 2 * style::LineBoxHeight(style::TextRole::Body)});
  return t;
}

// The older engine upgrades, one per level, gated at level 2.
void Upgrades(GameObject* canvas, const std::shared_ptr<WindowConfig>& shop, CarStats* car) {
  // `car` may be null when the garage has no current car, and is passed on as it is.
  GameObject* panel = Panel(canvas, "Upgrades", {600, 10}, {640, 700});
  Label(panel, "Heading", {0, 300}, "Engine", 500);
  struct Item {
    const char* name;
    const char* caption;
    int level;
    float cost;
    float y;
  };
  // Buttons are 140 high and 160 apart, which leaves a gap of 20.
  for (const Item& i : {Item{"EngineI", "Engine I", 1, 250, 170}, Item{"EngineII", "Engine II", 2, 500, 10},
                        Item{"EngineIII", "Engine III", 3, 750, -150}}) {
    GameObject* g = Button(panel, i.name, {0, i.y}, "", nullptr, {560, 140});
    auto* item = g->AddComponent<UpgradeItem>();
    item->Cost = i.cost;
    item->itemLevel = i.level;
    item->upgradeName = std::string(GameConstants::EngineUpgradeName);
    item->shopPannel = shop;
    item->ItemNameText = Label(g, "Name", {-150, 0}, i.caption, 220);
    // The three state panels have their texts at the same place, so they read well only with one
    // of them shown at a time.
    item->InstalledPanel = engine::CreateUiObject("Installed", g->transform());
    item->ItemInstalledText = Tall(Label(item->InstalledPanel.get(), "Text", {120, 0}, "", 300));
    item->AvailablePanel = engine::CreateUiObject("Available", g->transform());
    item->ItemCostText = Label(item->AvailablePanel.get(), "Cost", {120, 0}, "", 300);
    item->BlockPanel = engine::CreateUiObject("Blocked", g->transform());
    item->RequirementText = Tall(Label(item->BlockPanel.get(), "Text", {120, 0}, "", 300));
    item->Awake();  // finds its button
    // Comes last, when every label and panel is assigned and Awake has run.
    item->UpdateItem(car);
    OnClick(g->GetComponent<engine::Button>(), item, [](UpgradeItem& u) { u.BuyUpgrade(); });
  }
}

// The darkened root fills the screen and its image takes the taps, so the widgets behind can't be
// used while the dialog is open.
void Confirmation(GameObject* canvas) {
  GameObject* root = engine::CreateUiObject("Confirmation", canvas->transform());
  engine::RectOf(root)->SetSizeDelta({1920, 1080});
  root->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
  auto* dialog = root->AddComponent<ConfirmationPanel>();
  GameObject* panel = Panel(root, "Panel", {0, 0}, {800, 380});
  panel->GetComponent<engine::Image>()->raycastTarget = true;
  dialog->Panel = panel;
  Label(panel, "Question", {0, 120}, "Buy this upgrade?", 700);
  dialog->PriceText = Label(panel, "Price", {0, 40}, "", 400);
  GameObject* yes = Button(panel, "Confirm", {-170, -110}, "Buy", nullptr, {280, 90}, true);
  GameObject* no = Button(panel, "Cancel", {170, -110}, "Cancel", nullptr, {280, 90});
  OnClick(yes->GetComponent<engine::Button>(), dialog, [](ConfirmationPanel& d) { d.ConfirmPurchase(); });
  OnClick(no->GetComponent<engine::Button>(), dialog, [](ConfirmationPanel& d) { d.CancelConfirmation(); });
  // Called by hand only now, when Panel and PriceText are set.
  dialog->Awake();
}

}  // namespace

// The order carries the dependencies: windows before Upgrades, which takes the shop window; the
// garage awake before the widgets that read its car; the drag area before the widgets that must
// lie over it; the dialog last, over all of them.
void BuildCustomGarage() {
  scenes::garage::GarageUi ui;
  GameObject* canvas = GarageCanvas(ui);
  scenes::garage::BuildWindows(ui);
  Hall(24.f, 20.f);

  GameObject* controller = GameObject::Create("GarageControllerCustom");
  // Inactive while it is wired, so the garage doesn't wake before Stand has filled its list of
  // cars.
  controller->SetActive(false);
  auto* garage = controller->AddComponent<GarageControllerCustom>();
  CameraControl* rig = Stand(*garage);
  controller->SetActive(true);
  garage->Awake();  // shows the chosen car now, for the widgets below

  // Behind every widget: dragging the free screen turns the stand.
  GameObject* dragArea = engine::CreateUiObject("DragArea", canvas->transform());
  engine::RectOf(dragArea)->SetSizeDelta({1920, 1080});
  // Fully transparent, yet the image is what lets the area catch the drag.
  dragArea->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  auto* drag = dragArea->AddComponent<DragGarage>();
  drag->cc = rig;
  // Found on the same object, as Stand puts both the rotator and the rig on the yaw pivot.
  drag->rgo = rig->GetComponent<RotateGameObj>();

  Label(canvas, "Title", {-620, 470}, "CUSTOMISATION", 560);
  Tuning(canvas);
  Quality(canvas);
  // Null if there is no current car or the car has no CarStats.
  CarStats* stats = garage->currCar ? garage->currCar->GetComponent<CarStats>() : nullptr;
  Upgrades(canvas, ui.shopWindow, stats);

  GameObject* start = Button(canvas, "StartEngine", {-300, -470}, "Start engine", nullptr, {340, 90}, true);
  OnClick(start->GetComponent<engine::Button>(), garage, [](GarageControllerCustom& g) { g.StartCarEngine(); });
  GameObject* back = Button(canvas, "Back", {300, -470}, "Garage", nullptr, {340, 90});
  auto* toGarage = back->AddComponent<Back2Garage>();
  OnClick(back->GetComponent<engine::Button>(), toGarage, [](Back2Garage& b) { b.LoadGarage(); });

  // The component stays on an active parent and only the child is hidden, so it can still run and
  // bring the popup up.
  GameObject* waiting = GameObject::Create("VideoIsLoadingPopup");
  auto* popup = waiting->AddComponent<VideoIsLoadingPopup>();
  popup->Popup = GameObject::Create("Popup", waiting->transform());
  popup->Popup->SetActive(false);

  Confirmation(canvas);
  engine::Debug::Log(std::string("[") + kCustomGarage + "] ready");
}

}  // namespace scenes::walkin
