/*
 * Builds the online menu in code and registers it together with its row templates and the match
 * maps. Register must run before the menu is loaded, because the panels load their templates by
 * name while they are being built. The scene has an entry panel and an online panel; the latter
 * holds the room browser, room creation and the derby's pre-game room. These three are created
 * first and filled afterwards, so each can be given the others it opens. The lists of maps are
 * built once and shared between the panels.
 */
#include "scenes/online/OnlineScenes.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/net/RoomService.h"
#include "game/appflow/SceneDataInfo.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/match/TotalKillView.h"
#include "game/multiplayer/lobby/MultiplayerChat.h"
#include "game/multiplayer/lobby/MultiplayerInLobbyRoomsBrowse.h"
#include "game/multiplayer/lobby/MultiplayerRoomView.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"
#include "game/multiplayer/lobby/RoomCreatePanel.h"
#include "game/multiplayer/pregame/LobbyPlayerAssemblyPanel.h"
#include "game/multiplayer/session/OnlineNotices.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"
#include "game/services/VersionChecker.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/online/OnlineKit.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::online {
namespace {

using engine::GameObject;
using engine::Vector2;
using crashtests::AddButton;
using crashtests::AddLabel;

// These names tie RegisterTemplates to the panels that ask for the templates; both sides use the
// constants, so a rename happens in one place.
constexpr const char* kRowTemplate = "OnlineRoomRow";
constexpr const char* kPlaceTemplate = "LobbyPlace";
constexpr const char* kChatNote = "ChatNote";

// Makes one entry per name, in the order given. "DerbyArena" becomes the path
// Scenes/Online/DerbyArena.unity and a picture "MapDerbyArena" in three sizes. The result is
// shared as const, so the panels read one list and none of them can alter it.
std::shared_ptr<const SceneDataInfoStorage> Maps(std::initializer_list<const char*> names) {
  auto list = std::make_shared<SceneDataInfoStorage>();
  for (const char* n : names) {
    SceneDataInfo info;
    // The scenes themselves are registered under the bare name, which is the file name part of
    // this path; the two have to keep matching.
    info.sceneReference = Tamsel::Utils::SceneReference(std::string("Scenes/Online/") + n + ".unity");
    info.sceneFullImage = engine::Sprite::Create(std::string("Map") + n, {960, 540});
    info.sceneSmallIcon = engine::Sprite::Create(std::string("Map") + n, {120, 80});
    info.sceneLoadingIcon = engine::Sprite::Create(std::string("Map") + n, {480, 270});
    list->sceneDataInfos.push_back(std::move(info));
  }
  return list;
}
// Built on the first call, not at program start, so no sprite is created before the engine runs.
// Later calls return the same list.
const std::shared_ptr<const SceneDataInfoStorage>& DerbyMaps() {
  static auto maps = Maps({kDerbyMap});
  return maps;
}
const std::shared_ptr<const SceneDataInfoStorage>& FreeRideMaps() {
  static auto maps = Maps({kFreeRideMap});
  return maps;
}
// Names its maps again instead of joining the two lists above, so a new map has to be added both
// to its mode's list and here.
const std::shared_ptr<const SceneDataInfoStorage>& AllMaps() {
  static auto maps = Maps({kDerbyMap, kFreeRideMap});
  return maps;
}

// Makes a toggle out of a standard button: the button's look stays, its click behaviour is
// replaced, and a mark and a caption are added.
engine::Toggle* AddToggle(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption, bool on) {
  GameObject* g = AddButton(parent, name, at, {});
  // Only the Button component goes, not the object, so clicks are left to the toggle added next.
  engine::Destroy(g->GetComponent<engine::Button>());
  auto* toggle = g->AddComponent<engine::Toggle>();
  GameObject* mark = engine::CreateUiObject("Checkmark", g->transform());
  engine::RectOf(mark)->SetSizeDelta({30, 30});
  engine::RectOf(mark)->SetAnchoredPosition({-90, 0});
  auto* markImage = mark->AddComponent<engine::Image>();
  markImage->color = style::kStar;
  markImage->raycastTarget = false;
  // The toggle shows and hides this graphic with its state, so the mark needs no code of its own.
  toggle->graphic = markImage;
  // Comes after the graphic is assigned, and sets the starting state without raising the change
  // event, so building a panel does not pass for a player's click.
  toggle->SetIsOnWithoutNotify(on);
  AddLabel(g, "Label", {20, 0}, caption);
  return toggle;
}

// The background, the input component and the text share one size. The image also gives the field
// an area that can be touched.
engine::InputField* AddField(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(size);
  g->AddComponent<engine::Image>()->color = style::kPanel;
  auto* field = g->AddComponent<engine::InputField>();
  engine::Text* shown = AddLabel(g, "Text", {0, 0}, "");
  // A label comes with a size of its own; stretching it to the field lets the typed text use the
  // full width.
  engine::RectOf(shown->gameObject())->SetSizeDelta(size);
  field->textComponent = shown;
  return field;
}

// Stores how to build a room row, a player's place and a chat line. Each function runs on the
// empty root of a new copy, so the references taken inside it point to that copy's own components.
void RegisterTemplates() {
  engine::Resources::RegisterPrefab(kRowTemplate, [](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({1100, 70});
    root.AddComponent<engine::Image>()->color = style::kPanel;
    auto* view = root.AddComponent<MultiplayerRoomView>();
    view->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    view->roomName = AddLabel(&root, "Name", {-330, 0}, "");
    view->mapNameText = AddLabel(&root, "Map", {60, 0}, "");
    view->maxPlayers = AddLabel(&root, "Players", {330, 0}, "");
    // Narrowed to 160, the text spans 250 to 410 and leaves the right end of the row to the Join
    // button, centred at 470.
    engine::RectOf(view->maxPlayers->gameObject())->SetSizeDelta({160, style::LineBoxHeight(style::TextRole::Body)});
    GameObject* icon = engine::CreateUiObject("Icon", root.transform());
    engine::RectOf(icon)->SetSizeDelta({90, 60});
    // The icon is 90 wide, so it spans -545 to -455, just inside the row's left edge at -550.
    engine::RectOf(icon)->SetAnchoredPosition({-500, 0});
    view->smallIcon = icon->AddComponent<engine::Image>();
    view->smallIcon->raycastTarget = false;
    MultiplayerRoomView* raw = view;
    // Refers to this row's own view, so a click on Join acts on the room shown in that row.
    engine::Ref<MultiplayerRoomView> ref = raw;
    Labelled(&root, "Join", {470, 0}, "Join", [ref] {
      if (ref) ref->JoinRoom();
    });
  });
  engine::Resources::RegisterPrefab(kPlaceTemplate, [](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({700, 70});
    auto* place = root.AddComponent<LobbyPlayerView>();
    // The status picture is the root's own image, so the whole place changes its look between
    // empty, occupied and ready.
    place->playerStatusImage = root.AddComponent<engine::Image>();
    place->onlinePlayerView = engine::Sprite::Create("PlaceOccupied");
    place->offlinePlayerView = engine::Sprite::Create("PlaceEmpty");
    place->onlinePlayerReadyView = engine::Sprite::Create("PlaceReady");
    place->playerNickname = AddLabel(&root, "Nickname", {-100, 0}, "");
    LobbyPlayerView* raw = place;
    engine::Ref<LobbyPlayerView> ref = raw;
    place->kickButton = Labelled(&root, "Kick", {260, 0}, "Kick", [ref] {
      if (ref) ref->KickPlayer();
    })->gameObject();
    // A new place starts without the kick button; the view keeps the object so that it can switch
    // it on.
    place->kickButton->SetActive(false);
  });
  engine::Resources::RegisterPrefab(kChatNote, [](GameObject& root) {
    engine::RectOf(&root)->SetSizeDelta({700, style::LineBoxHeight(style::TextRole::Note)});
    auto* note = root.AddComponent<ChatNote>();
    // The text sits on the root itself, with no child object: a chat line is nothing more than its
    // text, one line of the note style high.
    note->text = root.AddComponent<engine::Text>();
    style::Style(note->text.get(), style::TextRole::Note);
    note->text->raycastTarget = false;
  });
}

// Fills the browser's panel. Its component, the derby room and the creation panel are passed in,
// so Build has to create all three before this call.
void Browser(GameObject* online, GameObject* derbyRoom, GameObject* create, MultiplayerInLobbyRoomsBrowse* browse,
             OpenMultiplayerPanel* entry) {
  GameObject* panel = browse->gameObject();
  style::Backdrop(panel, {0, 0}, {1300, 900});
  AddLabel(panel, "Title", {0, 400}, "Rooms");
  // Switched on from the start, so the browser opens in free-ride mode.
  browse->freeRideModeToggle = AddToggle(panel, "FreeRideToggle", {-400, 320}, "Free ride", true);
  browse->roomsSpawnTransform = Column(panel, "Rooms", {0, -20}, {1100, 560})->transform();
  browse->sceneDataInfoStorage = AllMaps();
  browse->freeRideMaps = FreeRideMaps();
  browse->roomTemplate = engine::Resources::Load<engine::Prefab>(kRowTemplate);
  browse->lobbyBrowseRoomPanel = panel;
  browse->roomDerby = derbyRoom;
  engine::Ref<GameObject> createRef = create;
  // Opens the creation panel without closing the browser, which stays active beneath it. That is
  // why closing the creation panel is enough to come back.
  Labelled(panel, "CreateButton", {300, 320}, "Create room", [createRef] {
    if (createRef) createRef->SetActive(true);
  });
  engine::Ref<MultiplayerInLobbyRoomsBrowse> browseRef = browse;
  Labelled(panel, "Exit", {0, -380}, "Exit", [browseRef] {
    if (browseRef) browseRef->ExitMultiplayer();
  });
  (void)online;
  (void)entry;
}

// Fills the creation panel. The map arrows, the player count buttons and Create are handed to
// RoomCreatePanel as fields; the name entry, Back and the failure reaction are wired here.
void Creation(GameObject* panel, GameObject* derbyRoom, GameObject* browsePanel) {
  style::Backdrop(panel, {0, 0}, {1100, 800});
  auto* create = panel->AddComponent<RoomCreatePanel>();
  create->derbySceneDataInfoStorage = DerbyMaps();
  create->freeRideSceneDataInfoStorage = FreeRideMaps();
  create->roomTypeText = AddLabel(panel, "Type", {0, 340}, "");
  create->roomNameText = AddLabel(panel, "MapName", {0, 280}, "");
  GameObject* preview = engine::CreateUiObject("Preview", panel->transform());
  engine::RectOf(preview)->SetSizeDelta({480, 270});
  engine::RectOf(preview)->SetAnchoredPosition({0, 90});
  create->mapPreview = preview->AddComponent<engine::Image>();
  create->mapPreview->raycastTarget = false;
  create->previousMapSelectButton = Labelled(panel, "PreviousMap", {-400, 90}, "<");
  create->nextMapSelectButton = Labelled(panel, "NextMap", {400, 90}, ">");
  create->roomNameInputField = AddField(panel, "NameField", {0, -110}, {600, 60});
  engine::Ref<RoomCreatePanel> ref = create;
  // Takes the name when editing ends, not at each key, so the component receives the finished
  // text.
  create->roomNameInputField->onEndEdit.AddListener([ref](const std::string& t) {
    if (ref) ref->SetRoomName(t);
  });
  create->removePlayerButton = Labelled(panel, "FewerPlayers", {-200, -210}, "-");
  create->playerCountText = AddLabel(panel, "PlayerCount", {0, -210}, "");
  create->addPlayerButton = Labelled(panel, "MorePlayers", {200, -210}, "+");
  create->createRoomButton = Labelled(panel, "Create", {150, -320}, "Create");
  engine::Ref<GameObject> self = panel;
  Labelled(panel, "Back", {-150, -320}, "Back", [self] {
    if (self) self->SetActive(false);
  });
  create->derbyLobbyRoom = derbyRoom;
  engine::Ref<GameObject> browseRef = browsePanel;
  // A failed attempt closes this panel, which brings the player back to the browser still active
  // behind it.
  create->onCreateOrJoinRoomFailed.AddListener([self] {
    if (self) self->SetActive(false);
  });
}

// Fills the derby's waiting room: the players' places, the ready toggle and the exit on the left,
// the map, the countdown and the chat on the right.
void PreGameRoom(GameObject* panel) {
  style::Backdrop(panel, {0, 0}, {1700, 950});
  auto* room = panel->AddComponent<LobbyPlayerAssemblyPanel>();
  AddLabel(panel, "Title", {-350, 420}, "Derby room");
  room->placeTemplate = engine::Resources::Load<engine::Prefab>(kPlaceTemplate);
  // The column is 620 high and a place 70, so at most eight places fit (560).
  room->spawnPosition = Column(panel, "Places", {-400, 60}, {700, 620})->transform();
  room->sceneDataInfoStorage = DerbyMaps();
  GameObject* preview = engine::CreateUiObject("MapPreview", panel->transform());
  engine::RectOf(preview)->SetSizeDelta({480, 270});
  engine::RectOf(preview)->SetAnchoredPosition({420, 250});
  room->mapPreview = preview->AddComponent<engine::Image>();
  room->mapPreview->raycastTarget = false;
  // A reference, not a copy: the assignments below have to land in the room component itself.
  auto& ready = room->playerReadyStatusView;
  // The caption stays empty because the two texts made below, "Ready" and "Not ready", take its
  // spot. They lie on top of each other, and the view is given both so that it can show the one
  // that applies.
  ready.toggle = AddToggle(panel, "ReadyToggle", {-400, -330}, "", false);
  // Reuses the image the toggle's button came with, so the whole toggle can switch between the two
  // ready pictures. It depends on AddButton putting an Image on that object.
  ready.readyStatusImage = ready.toggle->GetComponent<engine::Image>();
  ready.readyImage = engine::Sprite::Create("ReadyOn");
  ready.notReadyImage = engine::Sprite::Create("ReadyOff");
  ready.readyText = AddLabel(ready.toggle->gameObject(), "Ready", {20, 0}, "Ready")->gameObject();
  ready.notReadyText = AddLabel(ready.toggle->gameObject(), "NotReady", {20, 0}, "Not ready")->gameObject();
  room->developForceStartButton = Labelled(panel, "ForceStart", {-100, -330}, "Start now");
  // Starts hidden, while the component keeps its reference to the button.
  room->developForceStartButton->gameObject()->SetActive(false);
  // Fits the gap in the right half: the map preview ends at 115 and the chat begins at 10, so the
  // countdown at 60 lies between them.
  room->derbyStartCountDown.countdownText = AddLabel(panel, "Countdown", {420, 60}, "");
  style::Style(room->derbyStartCountDown.countdownText.get(), style::TextRole::Title);
  engine::Ref<LobbyPlayerAssemblyPanel> ref = room;
  // Goes through the component and does not just hide the panel, unlike Back in the creation
  // panel: the player is in a room here.
  Labelled(panel, "Exit", {-400, -420}, "Exit", [ref] {
    if (ref) ref->ExitMultiplayer();
  });

  GameObject* chatPanel = Panel(panel, "Chat", true, {760, 420});
  engine::RectOf(chatPanel)->SetAnchoredPosition({420, -200});
  auto* chat = chatPanel->AddComponent<MultiplayerChat>();
  // The chat is given the template's name, where the browser and the places are given a loaded
  // prefab.
  chat->chatNotePath = kChatNote;
  GameObject* lines = Column(chatPanel, "Lines", {0, 40}, {740, 320});
  chat->spawnPosition = lines->transform();
  chat->scrollRect = chatPanel->AddComponent<engine::ScrollRect>();
  // Must be the same column the notes are created under; with another one, scrolling would not
  // move the lines.
  chat->scrollRect->SetContent(engine::RectOf(lines));
  chat->inputField = AddField(chatPanel, "Input", {0, -180}, {740, 60});
  engine::Ref<MultiplayerChat> chatRef = chat;
  // Listens to onSubmit, unlike the room name field: a message goes out when the player confirms
  // it, not when the field merely loses the focus.
  chat->inputField->onSubmit.AddListener([chatRef](const std::string& t) {
    if (chatRef) chatRef->Chat(t);
  });
}

// Builds the menu scene when it is loaded. Panels that refer to each other are created before any
// is filled, and the online panel is switched off only once it is complete.
void Build(engine::Scene&) {
  GameObject::Create("VersionChecker")->AddComponent<VersionChecker>();
  GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();

  GameObject* gui = Panel(canvas, "Gui", true);
  style::Backdrop(gui, {0, 0}, {800, 400});
  AddLabel(gui, "Title", {0, 100}, "Online play");
  // The lifetime kills that open kill-priced cars and skins in the shop.
  auto* kills = GameObject::Create("TotalKills", gui->transform())->AddComponent<TotalKillView>();
  // The {0} is the place of the number: 12 kills read "Kills: 12".
  kills->format = "Kills: {0}";
  kills->label = AddLabel(gui, "Kills", {0, -140}, "");
  // Has to follow the two assignments above, since it writes the count into the label using the
  // format.
  kills->Refresh();
  GameObject* online = Panel(canvas, "Online", true);
  // Stands outside the canvas, so it stays active whichever of the two panels it holds is hidden.
  auto* entry = GameObject::Create("OnlineEntry")->AddComponent<OpenMultiplayerPanel>();
  entry->gui = gui;
  entry->multiplayerPanel = online;
  // Puts the opening logic on the same object as the engine's button; the listener below joins the
  // two, passing each click on to PublicOnClick.
  auto* button = Labelled(gui, "OnlineButton", {0, -40}, "Play online")->gameObject()->AddComponent<OpenMultiplayerButton>();
  button->multiplayerPanel = entry;
  engine::Ref<OpenMultiplayerButton> buttonRef = button;
  button->GetComponent<engine::Button>()->onClick.AddListener([buttonRef] {
    if (buttonRef) buttonRef->PublicOnClick();
  });

  GameObject* derbyRoom = Panel(online, "DerbyRoom", false);
  // The only one of the three that starts active, so the browser is what the player sees when the
  // online panel opens.
  GameObject* browsePanel = Panel(online, "Browse", true);
  GameObject* createPanel = Panel(online, "Create", false);
  auto* browse = browsePanel->AddComponent<MultiplayerInLobbyRoomsBrowse>();
  Browser(online, derbyRoom, createPanel, browse, entry);
  Creation(createPanel, derbyRoom, browsePanel);
  PreGameRoom(derbyRoom);
  online->SetActive(false);

  AddSpinnerAndNotices(canvas);

  // Kept apart from the panel it controls, so the popup component is active while its panel is
  // still hidden.
  auto* update = GameObject::Create("UpdatePopup")->AddComponent<VersionUpdatePopup>();
  GameObject* updatePanel = Panel(canvas, "UpdatePanel", false, {700, 300});
  style::Backdrop(updatePanel, {0, 0}, {700, 300});
  AddLabel(updatePanel, "Text", {0, 50}, "Please update the game");
  update->panel = updatePanel;
  engine::Debug::Log("[OnlineMenu] ready");
}

}  // namespace

// The one entry point for the online scenes. It only stores data and build functions, so it can
// run before any scene exists, but it has to run before the menu or a match map is loaded.
void Register() {
  // The project's remote version configuration: this build's version is the current one.
  std::string version = engine::Application::version();
  // Splices the version into the JSON text twice, so version 1.2 gives "1.2" for both
  // AndroidVersion and AndroidUpdateVersion. It goes in unescaped, so it must hold no quotes or
  // backslashes.
  engine::RemoteConfig::SetAnswer(R"({"configs":{"settings":{"AndroidVersion":")" + version +
                                  R"(","AndroidUpdateVersion":")" + version + R"("}}})");
  RegisterTemplates();
  engine::SceneManager::Register(kSceneName, Build);
  RegisterMatchMaps();
}

}  // namespace scenes::online
