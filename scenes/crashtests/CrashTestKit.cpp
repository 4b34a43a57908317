/*
 * Supplies the parts from which crash test scenes are put together: track, obstacles, the car with
 * its dummy, the two cameras, scene services and the whole level interface. World pieces are
 * placed by world coordinates with the ground's top at y = 0 and the drive going toward +z. Car
 * comes first, because the cameras and the car container take its controller. MakeLevelCanvas
 * builds the interface in its opening state and returns the buttons, labels and panels in a
 * LevelCanvas, so a scene can attach its own handlers to what was left without one.
 */
#include "scenes/crashtests/CrashTestKit.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fracture/Fracture.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarCamera.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/crashtests/LaneKeeper.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/levelselectpanel/levelSelect.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/crashtests/ui/GameEndPanel.h"
#include "game/crashtests/ui/HeldCarToButtons.h"
#include "game/crashtests/ui/LevelCanvasController.h"
#include "game/crashtests/ui/PauseButton.h"
#include "game/crashtests/ui/RateUsLevelEndCheck.h"
#include "game/crashtests/ui/ResetCarButton.h"
#include "game/crashtests/ui/RestartButton.h"
#include "game/crashtests/ui/Speedometer.h"
#include "game/garage/walkin/AnimatedNosButton.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/dummy/CarManeken.h"
#include "game/vehicle/gamemode/CarTouchControl.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "game/vehicle/dummy/Character.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestScenes.h"
#include "scenes/crashtests/Dummies.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace scenes::crashtests {

using ::crashtests::Leave;

namespace {
constexpr float kEndCameraBack = 30.f;  // how far behind the start line the end camera waits
constexpr float kEndCameraHeight = 6.f;
constexpr float kSlideSpeed = 40.f;
const Vector3 kIntroCameraOffset{5.f, 3.f, -10.f};
const Vector3 kSeatedDummySize{0.45f, 0.9f, 0.4f};
const Vector3 kThrownDummySize{0.5f, 1.7f, 0.35f};
constexpr int kSelectorPositions = 9;  // eight tests and one "under construction" place
const Vector2 kButtonSize{220, 76};
const Vector2 kBigButtonSize{320, 100};
}  // namespace

GameObject* Ground() {
  // The track in tiles of 100 m, all tagged as the ground the dummy lands on.
  GameObject* g = GameObject::Create("Ground");
  g->SetTag("Plane");
  constexpr float kTile = 100.f;
  // Tiles start 100 m behind the origin and are laid whole. A track length of 300 gives tiles at
  // -100, 0 and 100, ending at z = 200; a length of 250 gives the same three, since the last tile
  // is not cut.
  for (float z = -100.f; z < kTrackLength - 100.f; z += kTile) {
    GameObject* tile = Block("Tile", {0, -0.5f, z + kTile / 2}, {kTrackWidth, 1.f, kTile}, "Plane");
    // Block has placed the tile in world space, and passing true keeps that world position under
    // the new parent.
    tile->transform()->SetParent(g->transform(), true);
  }
  return g;
}

// The position is the middle of the box, so something 2 high standing on the ground needs y = 1.
// The challenge courses have a Block of their own that takes the foot instead.
GameObject* Block(const std::string& name, Vector3 center, Vector3 size, const std::string& tag) {
  GameObject* g = GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(center);
  g->AddComponent<engine::BoxCollider>()->SetSize(size);
  return g;
}

GameObject* TriggerBox(const std::string& name, Vector3 center, Vector3 size) {
  GameObject* g = Block(name, center, size);
  g->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  return g;
}

GameObject* Ramp(const std::string& name, float startZ, float length, float height) {
  // For a length of 20 and a height of 5 the slope is about 14 degrees and the box about 20.6
  // long. The top face's middle is 2.5 up and 10 past startZ; the centre lies half the thickness
  // below it along the tilted normal, at about y = 2.01 and z = startZ + 10.12. The box then has
  // its top edge at ground level at the foot.
  float slope = std::atan2(height, length);
  float along = std::sqrt(length * length + height * height);
  constexpr float kThickness = 1.f;
  GameObject* g = GameObject::Create(name);
  // Rotated about x so that its top face rises toward +z; centred so the top starts at ground level.
  Vector3 up{0, std::cos(slope), -std::sin(slope)};
  Vector3 center = Vector3{0, height / 2, startZ + length / 2} - up * (kThickness / 2);
  // The angle is negated because a positive turn about x would lower the far end. Euler takes
  // degrees, hence the factor on the radians from atan2.
  g->transform()->SetPositionAndRotation(center, engine::Quaternion::Euler(-slope * 57.29578f, 0, 0));
  g->AddComponent<engine::BoxCollider>()->SetSize({12.f, kThickness, along});
  return g;
}

// There is no part at frontZ: that side is the way in, so frontZ must be less than backZ or the
// length turns negative. The arguments give the clear inner space and the walls are added outside
// it. With halfWidth 10 and height 8 the side walls are centred at x = -11 and 11, and the roof is
// 24 wide at y = 9, covering the tops of both.
GameObject* CrashHall(float frontZ, float backZ, float halfWidth, float height) {
  constexpr float kThickness = 2.f;
  GameObject* hall = GameObject::Create("CrashHall");
  const float length = backZ - frontZ, midZ = (frontZ + backZ) / 2, half = halfWidth, width = 2 * halfWidth;
  auto part = [&](const char* name, Vector3 center, Vector3 size) {
    Block(name, center, size)->transform()->SetParent(hall->transform(), true);
  };
  part("Roof", {0, height + kThickness / 2, midZ}, {width + 2 * kThickness, kThickness, length});
  part("Back", {0, height / 2, backZ + kThickness / 2}, {width + 2 * kThickness, height, kThickness});
  part("Left", {-half - kThickness / 2, height / 2, midZ}, {kThickness, height, length});
  part("Right", {half + kThickness / 2, height / 2, midZ}, {kThickness, height, length});
  return hall;
}

GameObject* BreakableWall(const std::string& name, Vector3 center, Vector3 size, engine::Transform* piecesParent,
                          float threshold, bool sensor) {
  GameObject* g = Block(name, center, size, "wall");
  auto* f = g->AddComponent<engine::Fracture>();
  f->breakThreshold = threshold;
  f->piecesParent = piecesParent;
  f->piecesMass = 60.f;
  f->absorbedSpeed = 0.06f;
  if (sensor) {
    GameObject* s = GameObject::Create("Sensor", g->transform());
    // The sensor is 2 deep and centred 1.5 in front of the wall's -z face, so it covers from 0.5
    // to 2.5 m ahead of it. A car must therefore come from the -z side to meet the sensor before
    // the wall. Being a child of the wall, it moves along with it.
    s->transform()->SetLocalPosition({0, 0, -size.z / 2 - 1.5f});
    auto* box = s->AddComponent<engine::BoxCollider>();
    box->SetSize({size.x, size.y, 2.f});
    box->SetIsTrigger(true);
    s->AddComponent<engine::FractureSensor>();
  }
  return g;
}


CarPhysicsController* Car(const std::string& name, Vector3 at, float yaw, bool player) {
  GameObject* root = GameObject::Create(name.empty() ? kCarModelName : name);
  root->transform()->SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
  cars::CarOptions o;
  o.tag = player ? "Player" : "AI";
  o.withPlayerScript = player;
  // BuildCar adds the controller through the callback, so this variable is how it gets back out.
  // It stays null if the callback is not run, which is why it is tested below and why callers may
  // get null.
  CarPhysicsController* ctrl = nullptr;
  cars::BuildCar(*root, o, [&ctrl](GameObject& car) -> engine::CarController* {
    ctrl = car.AddComponent<CarPhysicsController>();
    return ctrl;
  });
  cars::AddDummy(*root);
  if (player) {
    // The dummy the player chose sits in the car and flies out of it.
    if (auto* seat = root->GetComponent<CarManeken>()) {
      ChosenDummy(seat->Maneken.get(), kSeatedDummySize);
      if (seat->EjectManeken && seat->EjectManeken->hips) ChosenDummy(seat->EjectManeken->hips->gameObject(), kThrownDummySize);
    }
  }
  if (player && ctrl) {
    root->AddComponent<LaneKeeper>()->laneX = at.x;
    // The gas is held from the moment the car is built, so being kinematic is all that keeps it at
    // the line. Whoever starts the run has to clear the kinematic flag; after that the car drives
    // off without further input. The lane to keep is the x it was placed at.
    ctrl->permanentGas = true;
    root->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // stands until the start
  }
  return ctrl;
}

// The car may be null. Both cameras are then placed as if it stood at the world origin.
Cameras MakeCameras(CarPhysicsController* car) {
  Cameras c;
  GameObject* carCam = GameObject::Create("CarCamera");
  carCam->SetTag("MainCamera");
  carCam->AddComponent<engine::Camera>();
  appflow::AddQualityFarClip(carCam);
  c.carCamera = carCam->AddComponent<engine::CarCamera>();
  c.carCamera->SetTarget(car);
  // The start screen's cinematic view: behind and beside the car, with the track and its target ahead.
  c.carCamera->fixedPosition = (car ? car->transform()->position() : Vector3::zero) + kIntroCameraOffset;
  GameObject* end = GameObject::Create("EndCamera");
  Vector3 start = car ? car->transform()->position() : Vector3::zero;
  // Sideways and lengthways the place follows the car, but the height is absolute. A car starting
  // at (0, 1, 20) puts this camera at (8, 6, -10).
  end->transform()->SetPosition({start.x + 8.f, kEndCameraHeight, start.z - kEndCameraBack});
  // Below the car camera: the car camera shows the drive, and the end camera shows once the game switches
  // the car camera off. It stays active so its slide is there for the impact whichever camera goes first.
  end->AddComponent<engine::Camera>()->depth = -1.f;
  appflow::AddQualityFarClip(end);
  c.camSlide = end->AddComponent<CamSlide>();
  c.camSlide->SlideSpeed = kSlideSpeed;
  c.follow = end->AddComponent<CameraFollow>();
  c.endCamera = end;
  return c;
}

// With a null car the holder stays at the origin and the container is given no controller. The car
// must therefore be built before this call.
void LoaderAndContainer(CarPhysicsController* car) {
  GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  appflow::AddCrashTestLevelServices();
  GameObject* holder = GameObject::Create("CarContainer");
  if (car) holder->transform()->SetPosition(car->transform()->position());
  holder->AddComponent<CarContainer>()->currCarControllerV3 = car;
}

const Sprites& StarSprites() {
  // Created on the first call and kept until the program ends, so the star rows, the test selector
  // and the end panel use the same two sprites.
  static Sprites s;
  return s;
}

GameObject* AddPanel(GameObject* parent, const std::string& name, Vector2 size, Vector2 at) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetSizeDelta(size);
  engine::RectOf(g)->SetAnchoredPosition(at);
  return g;
}

engine::Text* AddTitle(GameObject* parent, const std::string& name, Vector2 at, const std::string& text) {
  // AddLabel already gives the text the Body style and a box 500 wide. The title style and the
  // wider box must be set afterwards, or they would be overwritten.
  engine::Text* t = AddLabel(parent, name, at, text);
  style::Style(t, style::TextRole::Title);
  engine::RectOf(t->gameObject())->SetSizeDelta({900, style::LineBoxHeight(style::TextRole::Title)});
  return t;
}

engine::Text* AddLabel(GameObject* parent, const std::string& name, Vector2 at, const std::string& text) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta({500, style::LineBoxHeight(style::TextRole::Body)});
  auto* t = g->AddComponent<engine::Text>();
  // Labels lie over buttons and panels; as touch targets they would take the taps meant for what
  // is under them.
  t->raycastTarget = false;
  style::Style(t, style::TextRole::Body);
  t->SetText(text);
  return t;
}

GameObject* AddButton(GameObject* parent, const std::string& name, Vector2 at, std::function<void()> onClick) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(kButtonSize);
  g->AddComponent<engine::Image>();
  style::StyleButton(g, style::ButtonRole::Normal);
  auto* b = g->AddComponent<engine::Button>();
  // An empty function is allowed. Callers pass nullptr when the handler needs a component added to
  // the button later, when the scene supplies it, or when the button is a pedal.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return g;
}

namespace {

// Steering and the brake on the screen and on the arrow keys; the gas stays held by the car itself.
MobileButtons* DrivingButtons(GameObject* controls) {
  auto* buttons = controls->AddComponent<MobileButtons>();
  // Left and right are one axis with opposite signs, and the brake is the negative side of the
  // other axis. These pedals never give a positive value on that axis, which suits a car with
  // permanent gas.
  buttons->leftButton = Pedal(controls, "Left", {-600, -440}, "Horizontal", -1.f);
  style::StyleButton(buttons->leftButton->gameObject(), style::ButtonRole::Normal, "ArrowLeft");
  buttons->rightButton = Pedal(controls, "Right", {-360, -440}, "Horizontal", 1.f);
  style::StyleButton(buttons->rightButton->gameObject(), style::ButtonRole::Normal, "ArrowRight");
  buttons->brakeButton = Pedal(controls, "Brake", {540, -440}, "Vertical", -1.f);
  buttons->brakeButton->GetComponent<engine::Button>()->caption = "Brake";
  controls->AddComponent<HeldCarToButtons>();
  return buttons;
}

// The panel is as large as the layout, so positions inside it are measured from the middle of the
// screen: x from -960 to 960 and y from -540 to 540.
GameObject* Panel(GameObject* parent, const std::string& name, bool active) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetSizeDelta({1920, 1080});
  g->SetActive(active);
  return g;
}

std::vector<engine::Ref<engine::Image>> StarRow(GameObject* parent, const std::string& prefix, float y) {
  std::vector<engine::Ref<engine::Image>> out;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = engine::CreateUiObject(prefix + std::to_string(i), parent->transform());
    // The three stars stand at x = -120, 0 and 120. All start empty; the returned images are what
    // the caller fills in later.
    engine::RectOf(g)->SetAnchoredPosition({-120.f + 120.f * i, y});
    engine::RectOf(g)->SetSizeDelta({80, 80});
    auto* img = g->AddComponent<engine::Image>();
    img->raycastTarget = false;
    img->sprite = StarSprites().emptyStar;
    style::StyleStar(img);
    out.emplace_back(img);
  }
  return out;
}

// The panel must already be under the canvas, because the locked-test panel is added to the
// panel's parent. The fields of levelSelect are wired by hand here, so a new field there needs its
// object created in this function.
void BuildLevelSelect(GameObject* panel) {
  style::Backdrop(panel, {0, 0}, {1920, 1080});
  auto* sel = panel->AddComponent<levelSelect>();
  sel->fullStar = StarSprites().fullStar;
  sel->emptyStar = StarSprites().emptyStar;
  sel->_select = engine::Sprite::Create("SelectButton");
  sel->_watchAd = engine::Sprite::Create("WatchAdButton");
  // Picture numbers start at 0 and follow the position in the selector, the last one, Level8,
  // being the place under construction. The number of pictures has to stay in step with the
  // selector's positions.
  for (int i = 0; i < kSelectorPositions; ++i) sel->LevelImages.push_back(engine::Sprite::Create("Level" + std::to_string(i)));
  sel->Name = AddLabel(panel, "Name", {0, 400}, "");
  sel->Description = AddLabel(panel, "Description", {0, 340}, "");
  sel->LevelNumberText = AddLabel(panel, "LevelNumber", {0, 460}, "");
  sel->starsGlobalProgress = AddLabel(panel, "GlobalProgress", {450, 460}, "");
  GameObject* picture = engine::CreateUiObject("Picture", panel->transform());
  engine::RectOf(picture)->SetSizeDelta({400, 220});
  engine::RectOf(picture)->SetAnchoredPosition({0, 150});
  sel->level_image = picture->AddComponent<engine::Image>();
  sel->level_image->raycastTarget = false;
  GameObject* progress = engine::CreateUiObject("ProgressThings", panel->transform());
  sel->progressThings = progress;
  sel->Progress = AddLabel(progress, "Progress", {0, 0}, "");
  sel->Stars = StarRow(progress, "Star", -80);
  sel->starsRating = AddLabel(progress, "Rating", {0, -150}, "");
  GameObject* lock = engine::CreateUiObject("Lock", panel->transform());
  sel->IconblockObj = lock;
  sel->starsReqiuredCountText = AddLabel(lock, "StarsRequired", {0, -20}, "");
  GameObject* warning = engine::CreateUiObject("AdsWarning", panel->transform());
  sel->AdsWarning = warning;
  style::Style(AddLabel(warning, "Notice", {0, -60}, "collect more stars to open this test"), style::TextRole::Note);
  GameObject* previous = AddButton(panel, "Previous", {-600, 150}, sel, [](levelSelect& s) { s.PreviousLevel(); });
  style::StyleButton(previous, style::ButtonRole::Normal, "ArrowLeft");
  sel->previous = previous->GetComponent<engine::Button>();
  GameObject* next = AddButton(panel, "Next", {600, 150}, sel, [](levelSelect& s) { s.NextLevel(); });
  style::StyleButton(next, style::ButtonRole::Normal, "ArrowRight");
  sel->next = next->GetComponent<engine::Button>();
  GameObject* select = AddButton(panel, "Select", {0, -300}, sel, [](levelSelect& s) { s.LoadLevel(); });
  style::StyleButton(select, style::ButtonRole::Primary);
  sel->SelectButtonImage = select->GetComponent<engine::Image>();
  GameObject* sliderGo = engine::CreateUiObject("Slider", panel->transform());
  engine::RectOf(sliderGo)->SetAnchoredPosition({0, -400});
  engine::RectOf(sliderGo)->SetSizeDelta({600, 20});
  sel->slider = sliderGo->AddComponent<engine::Slider>();
  // The slider shows a value and cannot be dragged.
  sel->slider->SetInteractable(false);
  // The locked-test panel stands on the canvas: the next-test button opens it from the end panel while
  // the selector itself stays closed.
  GameObject* block = Panel(panel->transform()->parent()->gameObject(), "BlockAdPanel", false);
  style::Backdrop(block, {0, 0}, {1100, 600});
  auto* bap = block->AddComponent<BlockAdPanel>();
  bap->blockAdPanelContent = AddLabel(block, "Content", {0, 0}, "watch a video to open the test")->gameObject();
  bap->noInternetPanel = AddLabel(block, "NoInternet", {0, 0}, "no internet connection")->gameObject();
  // This text lies on the same spot as the content text, so the two must not be on together; the
  // panel starts with the content.
  bap->noInternetPanel->SetActive(false);
  style::StyleButton(AddButton(block, "Watch", {0, -200}, bap, [](BlockAdPanel& b) { b.OpenLvlWithRewardedAd(); }),
                     style::ButtonRole::Primary, "Video");
  AddButton(block, "Close", {0, -320}, block, [](GameObject& b) { b.SetActive(false); });
  sel->AdBlockPanel = block;
  AddButton(panel, "Close", {800, 460}, panel, [](GameObject& p) { p.SetActive(false); });
  sel->Name->fontSize = style::StyleOf(style::TextRole::Title).fontSize;
  // A description needs more room than the 500 that AddLabel gives.
  engine::RectOf(sel->Description->gameObject())->SetSizeDelta({1200, style::LineBoxHeight(style::TextRole::Body)});
}

}  // namespace

// The button has no click handler. A pedal has to act for as long as it is held, so the input goes
// through CarTouchControl with the given axis and sign.
CarTouchControl* Pedal(GameObject* parent, const std::string& name, Vector2 at, const char* axis, float sign) {
  GameObject* g = AddButton(parent, name, at, nullptr);
  auto* control = g->AddComponent<CarTouchControl>();
  control->axis = axis;
  control->axisSign = sign;
  return control;
}

// A null `buttons` is accepted: the pedal is still built, but then the caller has to connect the
// returned control itself.
CarTouchControl* NitroPedal(GameObject* parent, MobileButtons* buttons, Vector2 at) {
  CarTouchControl* nos = Pedal(parent, "NOS", at, "", 1.f);
  GameObject* g = nos->gameObject();
  g->GetComponent<engine::Button>()->caption = "Nitro";
  // The controller holds a single bool parameter and no states, so the animator serves to carry
  // that flag.
  auto pressing = std::make_shared<engine::AnimatorController>("NitroButton");
  pressing->AddParameter("pressing", engine::AnimatorParameterType::Bool);
  g->AddComponent<engine::Animator>()->runtimeAnimatorController = pressing;
  GameObject* gauge = engine::CreateUiObject("Fill", g->transform());
  const Vector2 size = engine::RectOf(g)->sizeDelta();
  // The gauge hangs just under the button. With a button 76 high its bottom edge is at -38 and the
  // gauge is centred at -50, which leaves 6 between them. Taking the size from the button keeps
  // this right if the button size changes.
  engine::RectOf(gauge)->SetAnchoredPosition({0, -size.y / 2 - 12});
  engine::RectOf(gauge)->SetSizeDelta({size.x, 12});
  auto* fill = gauge->AddComponent<engine::Image>();
  fill->color = style::kStar;
  fill->raycastTarget = false;
  // Filled and horizontal, the image can be shown in part, so the amount left reads as the length
  // of the bar.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  g->AddComponent<AnimatedNosButton>()->NoSFILLImage = fill;
  if (buttons) buttons->NOSButton = nos;
  return nos;
}

// This also creates the scene's EventSystem, without which no button gets a tap. Call it once per
// scene, since a second call would add a second EventSystem.
GameObject* LevelCanvasRoot() {
  GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->SetTag("canvas");
  canvas->AddComponent<engine::Canvas>();
  // Laid out for 1920x1080; Expand keeps the whole layout on screen at any size and aspect.
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  // Expand takes the smaller of the two scale ratios. At 2400x1080 the scale is 1 and the canvas
  // is 2400 wide; at 1024x768 it is about 0.53 and the canvas is 1920 by 1440. The layout is never
  // cut, and the spare room falls at the sides or above and below.
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  engine::RectOf(canvas)->SetSizeDelta({1920, 1080});
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  return canvas;
}

// Children of a canvas are drawn in the order they are created, so the sequence here is also the
// stacking: start screen and driving controls at the bottom, then the pause and end panels, with
// the test selector and its locked-test panel on top. Moving a block of this function changes what
// covers what.
LevelCanvas MakeLevelCanvas() {
  LevelCanvas c;
  GameObject* canvas = LevelCanvasRoot();
  c.canvas = canvas;
  const Sprites& s = StarSprites();
  (void)s;

  c.startScreen = Panel(canvas, "StartScreen", true);
  style::Backdrop(c.startScreen, {0, 255}, {640, 230});
  c.startRecord = AddLabel(c.startScreen, "Record", {0, 300}, "");
  c.stars = StarRow(c.startScreen, "Star", 200);
  GameObject* startButton = AddButton(c.startScreen, "StartButton", {0, -300}, nullptr);
  engine::RectOf(startButton)->SetSizeDelta(kBigButtonSize);
  style::StyleButton(startButton, style::ButtonRole::Primary, "Play");
  c.startButton = startButton->GetComponent<engine::Button>();
  // This click hides the start screen and nothing more. The dashboard, controls and pause button
  // remain off, so a scene has to turn them on and release the car in handlers of its own on
  // startButton.
  OnClick(c.startButton, c.startScreen, [](GameObject& screen) { screen.SetActive(false); });

  c.dashboard = Panel(canvas, "Dashboard", false);
  style::Backdrop(c.dashboard, {800, -450}, {220, 80});
  GameObject* speed = AddLabel(c.dashboard, "Speed", {800, -450}, "000")->gameObject();
  style::Style(speed->GetComponent<engine::Text>(), style::TextRole::Figure);
  // Left at 500 wide, a label centred at 800 would reach 1050, beyond the edge at 960; with 200 it
  // ends at 900.
  engine::RectOf(speed)->SetSizeDelta({200, 60});  // narrow enough to stay inside the layout's right edge
  auto* meter = speed->AddComponent<Speedometer>();
  meter->speedText = speed->GetComponent<engine::Text>();
  c.controls = Panel(canvas, "Controls", false);
  c.driving = DrivingButtons(c.controls);
  c.rangeSlider = engine::CreateUiObject("RangeSlider", canvas->transform());
  engine::RectOf(c.rangeSlider)->SetAnchoredPosition({0, 480});
  engine::RectOf(c.rangeSlider)->SetSizeDelta({800, 20});
  c.rangeSlider->AddComponent<engine::Slider>()->SetInteractable(false);
  // Off by default, so a test that measures a distance has to switch it on.
  c.rangeSlider->SetActive(false);
  c.missionBack = AddButton(canvas, "MissionBack", {-850, 480}, nullptr);
  c.missionBack->GetComponent<engine::Button>()->caption = "Back";
  style::StyleButton(c.missionBack, style::ButtonRole::Normal, "ArrowLeft");

  // Pause holds the game; the resume waits three real seconds before the game runs again.
  c.pausePanel = Panel(canvas, "PausePanel", false);
  // The button is a child of the canvas and not of Controls, so hiding the controls does not hide
  // it or stop a routine running on it.
  c.pauseBtn = AddButton(canvas, "PauseButton", {850, 480}, nullptr);
  style::StyleButton(c.pauseBtn, style::ButtonRole::Normal, "Pause");
  c.pauseBtn->SetActive(false);
  auto* pause = c.pauseBtn->AddComponent<PauseButton>();
  pause->DriveThings = {engine::Ref<GameObject>(c.controls)};
  engine::Ref<GameObject> pausePanel = c.pausePanel;
  OnClick(c.pauseBtn->GetComponent<engine::Button>(), pause, [pausePanel](PauseButton& p) {
    // Pause is called while the button is still active; the button is switched off last, which
    // also removes it from view behind the pause panel.
    p.Pause();
    if (pausePanel) pausePanel->SetActive(true);
    p.gameObject()->SetActive(false);
  });
  GameObject* resume = AddButton(c.pausePanel, "Resume", {0, 0}, pause, [pausePanel](PauseButton& p) {
    // The resume wait is the pause button's own routine: its object must be on to run it.
    p.gameObject()->SetActive(true);
    // The panel closes at once and not after the wait, so the player sees the road again before
    // the game moves.
    if (pausePanel) pausePanel->SetActive(false);
    p.UnPause();
  });
  style::StyleButton(resume, style::ButtonRole::Primary, "Play");

  GameObject* restartInPause = AddButton(c.pausePanel, "Restart", {0, -120}, nullptr);
  style::StyleButton(restartInPause, style::ButtonRole::Normal, "Restart");
  auto* restartScene = restartInPause->AddComponent<RestartButton>();
  OnClick(restartScene->GetComponent<engine::Button>(), restartScene, [](RestartButton& r) { r.RestartScene(); });
  // As a child of Controls this button appears and disappears with the pedals.
  GameObject* reset = AddButton(c.controls, "ResetCar", {-850, -450}, nullptr);
  auto* resetCar = reset->AddComponent<ResetCarButton>();
  // Both fields point to the button's one image, so a change made through either shows on the same
  // picture.
  resetCar->buttonView = reset->GetComponent<engine::Image>();
  resetCar->buttonActive = reset->GetComponent<engine::Image>();
  OnClick(reset->GetComponent<engine::Button>(), resetCar, [](ResetCarButton& r) { r.ResetCar(); });

  c.endPanel = Panel(canvas, "EndPanel", false);  // the flow shows it after the impact
  auto* anim = c.endPanel->AddComponent<engine::Animator>();
  auto ctrl = std::make_shared<engine::AnimatorController>("EndPanel");
  // The trigger must exist under this exact name for code that fires "gameEnd" on the animator to
  // have an effect.
  ctrl->AddParameter("gameEnd", engine::AnimatorParameterType::Trigger);
  anim->runtimeAnimatorController = ctrl;
  auto* panel = c.endPanel->AddComponent<GameEndPanel>();
  panel->emptyStar = StarSprites().emptyStar;
  panel->fullStar = StarSprites().fullStar;
  style::Backdrop(c.endPanel, {0, 135}, {1280, 610});
  panel->StarsResultText = AddLabel(c.endPanel, "Rating", {0, 385}, "");
  style::Style(panel->StarsResultText.get(), style::TextRole::Title);
  engine::RectOf(panel->StarsResultText->gameObject())->SetSizeDelta({700, style::LineBoxHeight(style::TextRole::Title)});
  panel->CurrAndBestResultText = AddLabel(c.endPanel, "Result", {0, 295}, "");
  // Room for two lines, since the current and the best result share this label.
  engine::RectOf(panel->CurrAndBestResultText->gameObject())->SetSizeDelta({800, style::LineBoxHeight(style::TextRole::Body, 2)});
  c.endStars = StarRow(c.endPanel, "EndStar", 190);
  // The panel and the returned struct hold the same three images, so stars filled through one are
  // seen through the other.
  panel->StarsImages = c.endStars;
  c.crashSpeed = AddLabel(c.endPanel, "CrashSpeed", {0, 100}, "crash speed: ");
  c.deformation = AddLabel(c.endPanel, "Deformation", {0, 40}, "car deformation: ");
  c.survival = AddLabel(c.endPanel, "Survival", {0, -20}, "chance to survive: ");
  // One row of the table of end buttons. `out` points at the LevelCanvas field that receives the
  // finished button, which keeps name, place, look and destination together.
  struct EndButton {
    const char* name;
    float x;
    const char* icon;
    style::ButtonRole role;
    engine::Button** out;
  };
  // The buttons are 300 apart and 260 wide, so 40 stays free between them. The row runs from -580
  // to 580 and fits the backdrop, which ends at -640 and 640. Their clicks are left to the scene,
  // apart from NextTest, which is connected at the end of this function.
  const EndButton endButtons[] = {{"Restart", -450, "Restart", style::ButtonRole::Normal, &c.restart},
                                  {"Garage", -150, "Garage", style::ButtonRole::Normal, &c.garage},
                                  {"Menu", 150, "Menu", style::ButtonRole::Normal, &c.menu},
                                  {"NextTest", 450, "ArrowRight", style::ButtonRole::Primary, &c.nextTest}};
  for (const EndButton& b : endButtons) {
    GameObject* g = AddButton(c.endPanel, b.name, {b.x, -105}, nullptr);
    engine::RectOf(g)->SetSizeDelta({260, 90});
    style::StyleButton(g, b.role, b.icon);
    *b.out = g->GetComponent<engine::Button>();
  }

  c.rateUs = Panel(canvas, "RateUs", false);
  c.rateUs->AddComponent<RateUsLevelEndCheck>();
  style::Backdrop(c.rateUs, {0, -50}, {800, 300});
  AddLabel(c.rateUs, "Question", {0, 0}, "do you like the game?");
  AddButton(c.rateUs, "Later", {0, -120}, c.rateUs, [](GameObject& later) { later.SetActive(false); });

  c.levelSelect = Panel(canvas, "LevelSelect", false);
  // This adds the levelSelect component, so it has to run before the next-test button looks that
  // component up.
  BuildLevelSelect(c.levelSelect);
  AddButton(c.startScreen, "Levels", {-600, -300}, c.levelSelect, [](GameObject& selector) { selector.SetActive(true); });
  // This leaves the level for the dummy choice directly, without going through the scene's
  // handlers.
  GameObject* dummy = AddButton(c.startScreen, "Dummy", {600, -300}, [] { Leave(kDummyChoiceScene); });
  dummy->GetComponent<engine::Button>()->caption = "Dummy";
  // The selector's panel is normally closed at this moment. The call goes straight to its
  // component, so the panel need not be opened for it.
  OnClick(c.nextTest, c.levelSelect->GetComponent<levelSelect>(), [](levelSelect& selector) { selector.PlayNext(); });
  return c;
}

}  // namespace scenes::crashtests
