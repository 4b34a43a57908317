// The online maps: a walled arena for the derby and a larger yard with coin points for free ride, each
// with the match spawner, the chase camera, the driving buttons, the match HUD (alive cars, countdown,
// health bar, scoreboard), the result, respawn and pause screens, and the room objects the master makes.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/net/NetworkedView.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/HeldCarToButtons.h"
#include "game/multiplayer/MultiplayerKillStatusManager.h"
#include "game/multiplayer/MultiplayerSpawners.h"
#include "game/multiplayer/match/HealthView.h"
#include "game/multiplayer/match/MultiplayerCoin.h"
#include "game/multiplayer/match/MultiplayerCoinManager.h"
#include "game/multiplayer/match/MultiplayerCoinPicker.h"
#include "game/multiplayer/match/MultiplayerSyncExistenceScript.h"
#include "game/multiplayer/match/MultiplayerDeathScreen.h"
#include "game/multiplayer/match/MultiplayerDerbyGameMode.h"
#include "game/multiplayer/match/MultiplayerDerbyResultPanel.h"
#include "game/multiplayer/match/MultiplayerFreeRideGameController.h"
#include "game/multiplayer/match/MultiplayerKillView.h"
#include "game/multiplayer/match/MultiplayerStartDerbyContDown.h"
#include "game/multiplayer/session/MultiplayerInternetStatus.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "game/vehicle/gamemode/MobileButtons.h"
#include "scenes/arena/ArenaKit.h"
#include "scenes/cars/DamageCar.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/online/OnlineKit.h"
#include "scenes/online/OnlineScenes.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::online {

using crashtests::AddLabel;
using crashtests::Block;
using crashtests::Pedal;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Arena turns this data into a playable map. Both maps go through the same builder, so what sets
// them apart in the world lives in these fields.
struct MapSpec {
  const char* name;
  // The ground is 2 * halfSize + 20 wide, so it runs 10 units past the walls' centre lines: 40
  // gives a ground 100 wide with walls at -40 and 40.
  float halfSize;                         // the walls stand this far from the centre
  std::vector<Vector3> freeRidePoints;    // the free-ride spawn points
  std::vector<Vector3> coinPoints;        // where room coins may lie
  std::vector<Vector3> healthKits;        // used up by the first car through; late joiners learn which are gone
};

// The last list is empty: the derby has no health kits, so Arena stops before it makes the object
// that syncs them.
const MapSpec kDerby{kDerbyMap, 40.f, {{-25, 1, -25}, {25, 1, -25}, {-25, 1, 25}, {25, 1, 25}}, {{0, 1, 0}}, {}};
const MapSpec kFreeRide{kFreeRideMap,
                        90.f,
                        {{-60, 1, -60}, {60, 1, -60}, {-60, 1, 60}, {60, 1, 60}, {0, 1, -70}, {0, 1, 70}},
                        {{0, 1, 30}, {-40, 1, 0}, {40, 1, 0}},
                        {{-30, 0, -30}, {30, 0, -30}, {-30, 0, 30}, {30, 0, 30}}};
// The key under which RegisterMatchMaps stores the row and BuildMatch loads it; the two must
// agree.
constexpr const char* kKillRow = "PlayerKillStatusView";
constexpr float kWallHeight = 3.f;
constexpr float kWallThickness = 2.f;
// Places 1..4 of the derby pay these shop coins and crystals.
const std::vector<int> kPlaceCoins{300, 150, 75, 25};
// Read entry for entry beside kPlaceCoins: second place pays 150 coins and 1 crystal. A place
// added to one list needs its entry in the other.
const std::vector<int> kPlaceCrystals{3, 1, 0, 0};

const Vector3 kArrowSize{0.3f, 0.15f, 1.4f};
const Vector3 kKitSize{1.2f, 1.2f, 1.2f};
constexpr engine::Color kKitColour{0.2f, 0.8f, 0.3f, 1.f};

// The arrow in front of the chase camera that points at the room coin while one lies.
void CoinArrow(engine::Transform* camera) {
  // The picker sits on the holder and the mesh on a child, so the arrow can be hidden without
  // switching off the object that carries the picker.
  GameObject* holder = GameObject::Create("CoinArrow", camera);
  // Local to the camera: 0.9 below its axis and 4 units ahead, so the arrow keeps its place on the
  // screen wherever the camera goes.
  holder->transform()->SetLocalPosition({0, -0.9f, 4.f});
  GameObject* arrow = GameObject::Create("Arrow", holder->transform());
  // Long along its forward axis, the way it is turned.
  arrow->AddComponent<engine::MeshFilter>()->SetMesh(cars::SubdividedBox(kArrowSize, 1));
  arrow->AddComponent<engine::MeshRenderer>();
  holder->AddComponent<MultiplayerCoinPicker>()->arrow = arrow;
}

// Builds the world of one map: ground, walls, spawner, coin points, camera and, last, the health
// kits. The kits come after an early return, so anything that both maps need has to be added above
// it.
void Arena(const MapSpec& map) {
  const float s = map.halfSize;
  // One unit thick and centred at -0.5, which puts the top face at height 0, where the walls
  // begin.
  Block("Ground", {0, -0.5f, 0}, {2 * s + 20, 1, 2 * s + 20}, "Plane");
  // Centred at half the wall height so that the base rests on the ground. In the derby this wall
  // is 80 long and centred at z = 40; being 2 thick, its inner face is at z = 39.
  Block("WallNorth", {0, kWallHeight / 2, s}, {2 * s, kWallHeight, kWallThickness});
  Block("WallSouth", {0, kWallHeight / 2, -s}, {2 * s, kWallHeight, kWallThickness});
  Block("WallEast", {s, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, 2 * s});
  Block("WallWest", {-s, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, 2 * s});

  GameObject* spawnerObject = GameObject::Create("MultiplayerSpawners");
  spawnerObject->transform()->SetPosition({0, 1, 0});
  auto* spawner = spawnerObject->AddComponent<MultiplayerSpawners>();
  if (spawner) {
    for (size_t i = 0; i < map.freeRidePoints.size(); ++i) {
      // Names count from 1 while the list counts from 0, so the derby's four points are
      // SpawnPoint1 to SpawnPoint4.
      GameObject* p = GameObject::Create("SpawnPoint" + std::to_string(i + 1));
      p->transform()->SetPosition(map.freeRidePoints[i]);
      // The spawner is given the transforms, in the order of the map's list, so the point objects
      // have to stay in the scene for as long as it uses them.
      spawner->carsSpawnPositions.emplace_back(p->transform());
    }
  }
  if (auto* coins = GameObject::Create("CoinPoints")->AddComponent<MultiplayerCoinPositionDataProxy>()) {
    coins->coinSpawnPositions = map.coinPoints;
  }
  // The controller goes on the rig and the camera is its child, with the coin arrow below the
  // camera, so a move of the rig carries all three.
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* camera = GameObject::Create("MainCamera", rig->transform());
  camera->AddComponent<engine::Camera>();
  rig->AddComponent<VehicleCameraController>();
  CoinArrow(camera->transform());

  if (map.healthKits.empty()) return;
  auto* existence = GameObject::Create("SyncExistence")->AddComponent<MultiplayerSyncExistenceScript>();
  for (const Vector3& at : map.healthKits) {
    GameObject* kit = arena::HealthKitAt(at);
    kit->AddComponent<engine::MeshFilter>()->SetMesh(cars::SubdividedBox(kKitSize, 1));
    auto paint = engine::Material::Create("HealthKit");
    paint->SetColor(kKitColour);
    kit->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(paint);
    // Added in the order of the map's list, and each client builds from the same list, so an index
    // means the same kit everywhere: index 2 is the one at (-30, 0, 30). Reordering healthKits
    // changes which kit an index names.
    existence->syncExistenceMultiplayerObjects.emplace_back(kit->AddComponent<SyncExistenceMultiplayerObject>());
  }
}

engine::Button* Button(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption,
                       std::function<void()> onClick) {
  return Labelled(parent, name, at, caption, std::move(onClick));
}

// The strip is 300 high and centred 390 below the middle, so it spans -540 to -240: exactly the
// bottom of a 1080-high canvas.
void DrivingButtons(GameObject* hud) {
  GameObject* panel = Panel(hud, "Controls", true, {1920, 300});
  engine::RectOf(panel)->SetAnchoredPosition({0, -390});
  auto* buttons = panel->AddComponent<MobileButtons>();
  // Gas and brake drive the same axis with opposite values, 1 and -1, and the steering pair below
  // does so on its own axis. Swapping a sign would reverse that control.
  buttons->gasButton = Pedal(panel, "Gas", {780, 0}, "Vertical", 1.f);
  buttons->brakeButton = Pedal(panel, "Brake", {540, 0}, "Vertical", -1.f);
  // Unlike the other pedals, this one is given the MobileButtons component itself, so there is no
  // returned button to store here.
  scenes::crashtests::NitroPedal(panel, buttons, {300, 0});
  buttons->leftButton = Pedal(panel, "Left", {-780, 0}, "Horizontal", -1.f);
  style::StyleButton(buttons->leftButton->gameObject(), style::ButtonRole::Normal, "ArrowLeft");
  buttons->rightButton = Pedal(panel, "Right", {-540, 0}, "Horizontal", 1.f);
  style::StyleButton(buttons->rightButton->gameObject(), style::ButtonRole::Normal, "ArrowRight");
}

// The bar is 420 wide and its parts are placed from its centre: the status icon spans -205 to
// -155, the fill -135 to 105, and the percentage is centred at 165. Widening one part means moving
// its neighbours.
HealthView* HealthBar(GameObject* hud) {
  GameObject* bar = Panel(hud, "Health", true, {420, 60});
  engine::RectOf(bar)->SetAnchoredPosition({-700, 470});
  style::Backdrop(bar, {0, 0}, {420, 60});
  auto* view = bar->AddComponent<HealthView>();
  GameObject* fill = engine::CreateUiObject("Fill", bar->transform());
  engine::RectOf(fill)->SetSizeDelta({240, 30});
  engine::RectOf(fill)->SetAnchoredPosition({-15, 0});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->sprite = engine::Sprite::Create("HealthFill");
  // A filled image shows a share of its picture through its fill amount, so the health can drop
  // without any change to the rectangle's size or position.
  fillImage->type = engine::Image::Type::Filled;
  // The picture is only for show; as a raycast target it would catch touches.
  fillImage->raycastTarget = false;
  view->carHealthFillImage = fillImage;
  view->carHealthPercents = AddLabel(bar, "Percent", {165, 0}, "100");
  GameObject* status = engine::CreateUiObject("Status", bar->transform());
  engine::RectOf(status)->SetSizeDelta({50, 50});
  // Inside the bar's backdrop, so a narrow screen never cuts it off.
  engine::RectOf(status)->SetAnchoredPosition({-180, 0});
  view->healthStatusBar = status->AddComponent<engine::Image>();
  view->healthStatusBar->raycastTarget = false;
  // Pushed in rising order, so an index into the list equals the number in the sprite's name, 0 to
  // 4.
  for (int i = 0; i < 5; ++i) view->healthStatuses.push_back(engine::Sprite::Create("HealthStatus" + std::to_string(i)));
  return view;
}

// Builds the whole scene of one match for either mode. The world and the canvas come first; then
// each panel is made, filled and handed to the component that runs it. Components that open and
// close panels sit on objects outside those panels, so hiding a panel does not switch off the code
// that has to show it again.
void BuildMatch(const MapSpec& map) {
  Arena(map);
  GameObject* canvas = crashtests::LevelCanvasRoot();

  // Stands outside the canvas so that it stays active while the awaiting, gameplay and pause
  // panels it holds are switched off.
  auto* windows = GameObject::Create("WindowSwitch")->AddComponent<MultiplayerWindowSwitch>();
  windows->awaitingPlayersPanel = Notice(canvas, "Awaiting", {900, 200}, "Waiting for the other players");
  // Parent of the HUD and the countdown, and the object that carries the rules of both modes, so
  // switching it off takes all of them with it.
  GameObject* gameplay = Panel(canvas, "Gameplay", true);
  windows->gameplayPanel = gameplay;
  GameObject* hud = Panel(gameplay, "HUD", true);
  DrivingButtons(hud);
  HealthBar(hud);
  GameObject* counter = Panel(hud, "AliveCount", true, {300, 70});
  engine::RectOf(counter)->SetAnchoredPosition({700, 470});
  style::Backdrop(counter, {0, 0}, {300, 70});
  engine::Text* alive = AddLabel(counter, "Text", {0, 0}, "");
  // Hangs on the gameplay panel and not on the HUD, so hiding the HUD alone leaves the countdown
  // in view.
  engine::Text* countdown = AddLabel(gameplay, "Countdown", {0, 200}, "");
  style::Style(countdown, style::TextRole::Title);

  // The derby's rules and start, the free ride's controller: each removes itself in the other mode.
  auto* rules = gameplay->AddComponent<MultiplayerDerbyGameMode>();
  rules->alivePlayerCount = alive;
  gameplay->AddComponent<MultiplayerStartDerbyContDown>()->countdownText = countdown;

  // Starts hidden and cannot open itself; the rules on the gameplay panel do it through
  // onDerbyEnded below.
  GameObject* result = Panel(canvas, "Result", false, {900, 500});
  style::Backdrop(result, {0, 0}, {900, 500});
  auto* panel = result->AddComponent<MultiplayerDerbyResultPanel>();
  panel->placeRewards = kPlaceCoins;
  panel->placeGolds = kPlaceCrystals;
  panel->multiplayerDerbyGameMode = rules;
  panel->playerPositionText = AddLabel(result, "Place", {0, 150}, "");
  style::Style(panel->playerPositionText.get(), style::TextRole::Title);
  GameObject* icon = engine::CreateUiObject("Icon", result->transform());
  engine::RectOf(icon)->SetSizeDelta({120, 120});
  engine::RectOf(icon)->SetAnchoredPosition({0, 20});
  panel->playerPositionIcon = icon->AddComponent<engine::Image>();
  panel->iconWin = engine::Sprite::Create("Cup");
  panel->iconLose = engine::Sprite::Create("Skull");
  GameObject* rewards = Panel(result, "Rewards", true, {600, 70});
  engine::RectOf(rewards)->SetAnchoredPosition({0, -90});
  panel->loseCoins = AddLabel(rewards, "Coins", {-100, 0}, "");
  panel->goldCoins = AddLabel(rewards, "Crystals", {100, 0}, "");
  // The handlers in this function capture a Ref and test it before use, so one that fires with no
  // object behind it does nothing.
  engine::Ref<GameObject> resultRef = result;
  rules->onDerbyEnded.Add(result, [resultRef] {
    if (resultRef) resultRef->SetActive(true);
  });

  GameObject* respawn = Panel(canvas, "Respawn", false, {700, 260});
  style::Backdrop(respawn, {0, 0}, {700, 260});
  AddLabel(respawn, "Text", {0, 60}, "Your car is wrecked");
  auto* freeRide = gameplay->AddComponent<MultiplayerFreeRideGameController>();
  freeRide->respawnPanel = respawn;
  freeRide->inGameUIPanel = hud;
  // The panel around the alive count whose text the derby rules were given above, so both modes'
  // components refer to the same piece of HUD.
  freeRide->playerCounter = counter;
  engine::Ref<MultiplayerFreeRideGameController> freeRef = freeRide;
  Button(respawn, "RespawnButton", {0, -60}, "Respawn", [freeRef] {
    if (freeRef) freeRef->RequestRespawn();
  });

  // The scoreboard's rows stand under it in kill order.
  GameObject* board = Panel(hud, "Scoreboard", true, {420, 300});
  // Centred at 250 and 300 high, the board spans 100 to 400 and so stays clear of the alive count,
  // which begins at 435.
  engine::RectOf(board)->SetAnchoredPosition({700, 250});
  auto* kills = board->AddComponent<MultiplayerKillView>();
  // Works only once RegisterMatchMaps has stored the row under this name, which it does before it
  // registers the map scenes.
  kills->rowTemplate = engine::Resources::Load<engine::Prefab>(kKillRow);
  // A row is 60 high and the column 300, so at most five rows fit inside the board.
  kills->spawnPosition = Column(board, "Rows", {0, 0}, {420, 300})->transform();

  auto* death = GameObject::Create("DeathScreen")->AddComponent<MultiplayerDeathScreen>();
  // One panel serves two occasions: the pause button opens it through ShowScreen, and the
  // component also uses it as the death screen.
  GameObject* screen = Panel(canvas, "DeathScreen", false, {700, 300});
  style::Backdrop(screen, {0, 0}, {700, 300});
  death->screen = screen;
  engine::Ref<MultiplayerDeathScreen> deathRef = death;
  // Continue and Respawn sit at the same spot, (0, -60), so with both active one would cover the
  // other. The component holds both buttons and can choose between them.
  death->continueButton = Button(screen, "Continue", {0, -60}, "Continue", [deathRef] {
    if (deathRef) deathRef->HideScreen();
  });
  death->respawnButton = Button(screen, "Respawn", {0, -60}, "Respawn", [deathRef] {
    if (deathRef) deathRef->RespawnButton();
  });
  // Left, under the health bar: the scoreboard fills the right-hand side.
  engine::Button* pause = Button(hud, "Pause", {-780, 370}, "II", [deathRef] {
    if (deathRef) deathRef->ShowScreen();
  });
  // A canvas group acts on the button and its caption together, so the component can fade or block
  // the whole button through one object.
  death->pauseButtonCanvasGroup = pause->gameObject()->AddComponent<engine::CanvasGroup>();

  windows->pausePanel = Notice(canvas, "Pause", {900, 300}, "Paused");
  windows->continueButtonInPausePanel = Labelled(windows->pausePanel.get(), "Continue", {0, -90}, "Continue")->gameObject();
  // The window switch's three panels start hidden. They are switched off only here, once their
  // contents and components are in place.
  windows->awaitingPlayersPanel->SetActive(false);
  gameplay->SetActive(false);
  windows->pausePanel->SetActive(false);

  auto* status = GameObject::Create("InternetStatus")->AddComponent<MultiplayerInternetStatus>();
  GameObject* lost = Notice(canvas, "ConnectionLost", {900, 360}, "Connection lost");
  // Depends on Notice naming its line of text "Text". The line is moved up to 100 to leave room
  // for the two buttons at -80.
  engine::RectOf(lost->transform()->Find("Text")->gameObject())->SetAnchoredPosition({0, 100});
  engine::Ref<MultiplayerInternetStatus> ref = status;
  status->noInternetPanel = lost;
  status->reconnectButton = Labelled(lost, "Reconnect", {-170, -80}, "Reconnect", [ref] {
    if (ref) ref->AttemptReconnect();
  })->gameObject();
  Labelled(lost, "Close", {170, -80}, "Menu", [ref] {
    if (ref) ref->ClosePanel();
  });
  // Made here and not with the rest of the result panel, because its click needs the status
  // object. Leaving after a derby thus takes the same path as leaving after a lost connection.
  Labelled(result, "Menu", {0, -190}, "Menu", [ref] {
    if (ref) ref->ClosePanel();
  });
  lost->SetActive(false);
  AddSpinnerAndNotices(canvas);
}

// Room objects carry their networked view from the start, so their calls are wired when they wake.
template <class C>
void RegisterRoomObject(const char* name) {
  // The function stored here only describes the object: it runs for each new copy and fills an
  // empty root. C is fixed by the template argument, so nothing has to be captured.
  engine::Resources::RegisterPrefab(name, [](GameObject& root) {
    root.AddComponent<engine::net::NetworkedView>();
    root.AddComponent<C>();
  });
}

}  // namespace

// Stores the recipes for the kill row, the room objects and the two map scenes; nothing is built
// yet. It has to run before a map is loaded or a room object is created by name.
void RegisterMatchMaps() {
  engine::Resources::RegisterPrefab(kKillRow, [](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({420, 60});
    style::Backdrop(&root, {0, 0}, {420, 60});
    auto* row = root.AddComponent<PlayerKillStatusView>();
    row->playerNameText = AddLabel(&root, "Name", {-60, 0}, "");
    row->playerKillCount = AddLabel(&root, "Kills", {160, 0}, "0");
  });
  RegisterRoomObject<MultiplayerKillStatusManager>(MultiplayerKillStatusManager::kResource);
  RegisterRoomObject<MultiplayerCoinManager>(MultiplayerCoinManager::kResource);
  // Registered by hand and not through RegisterRoomObject because the coin also needs a collider,
  // added before its own component.
  engine::Resources::RegisterPrefab(MultiplayerCoin::kResource, [](GameObject& root) {
    root.AddComponent<engine::net::NetworkedView>();
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(1.5f);
    // A trigger reports the overlap and does not block, so a car drives through the coin instead
    // of bumping into it.
    trigger->SetIsTrigger(true);
    root.AddComponent<MultiplayerCoin>();
  });
  for (const MapSpec* map : {&kDerby, &kFreeRide}) {
    // The scene is built later, when it is loaded, so the lambda keeps a pointer to the map's
    // data. That holds because kDerby and kFreeRide live as long as the program; a local MapSpec
    // would be gone by then.
    engine::SceneManager::Register(map->name, [map](engine::Scene&) { BuildMatch(*map); });
  }
}

}  // namespace scenes::online
