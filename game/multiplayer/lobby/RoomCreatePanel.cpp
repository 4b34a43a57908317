/*
 * Lets the player set up a room, then asks the server to join or create it. OnEnable resets the
 * choices and wires the buttons, whose handlers change the fields and redraw the matching widgets.
 * Create packs the choices into room options, and the answer arrives in OnJoinedRoom or one of the
 * failure callbacks. The current multiplayer mode is read at each step and decides the map list,
 * the room's properties and what opens after joining.
 */
#include "game/multiplayer/lobby/RoomCreatePanel.h"

#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/locale/Localization.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/RoomPropertyKey.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"
#include "game/services/VersionChecker.h"

namespace {

using MPC = MultiplayerPartyController;
bool English() { return engine::Localization::CurrentLanguage() == "English"; }
bool Derby() { return MPC::ModeInMultiplayer == MPC::MultiplayerMode::Derby; }
// Counted in characters, not bytes: sixteen Cyrillic letters take 32 bytes in UTF-8.
constexpr size_t kRoomNameLength = 16;

}  // namespace

void RoomCreatePanel::Awake() {
  // The lists are copied once, so the storages must be assigned before Awake; a null one leaves
  // its list empty, and the map methods and Create then return early.
  if (derbySceneDataInfoStorage) _derbySceneDataInfos = *derbySceneDataInfoStorage;
  if (freeRideSceneDataInfoStorage) _freeRideSceneDataInfos = *freeRideSceneDataInfoStorage;
}

const SceneDataInfoStorage& RoomCreatePanel::Maps() const { return Derby() ? _derbySceneDataInfos : _freeRideSceneDataInfos; }

void RoomCreatePanel::OnEnable() {
  OnlineCallbacks::OnEnable();
  // Each opening starts from these values again, dropping the earlier count, map and name. In
  // derby the plus and minus buttons are hidden, so the count stays at 4.
  _playerCount = 4;
  _maxPlayerCount = 8;
  _minPlayerCount = 2;
  if (addPlayerButton) addPlayerButton->gameObject()->SetActive(!Derby());
  if (removePlayerButton) removePlayerButton->gameObject()->SetActive(!Derby());
  _indexSelectedMap = 0;
  int n = engine::Random::Range(100, 999);
  _roomName = (English() ? "New room " : "Новая комната ") + std::to_string(n);
  // Set without notifying, so the field's own change event does not fire for a name the panel
  // chose.
  if (roomNameInputField) roomNameInputField->SetTextWithoutNotify(_roomName);
  RefreshMapView();
  RefreshCount();
  engine::Ref<RoomCreatePanel> self(this);
  // Stores each listener's id under its slot for OnDisable. The handler checks its reference to
  // the panel before calling the method, so a click after the panel is gone does nothing.
  auto wire = [&](engine::Ref<engine::Button>& b, int slot, void (RoomCreatePanel::*fn)()) {
    if (b) listeners_[slot] = b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(nextMapSelectButton, 0, &RoomCreatePanel::NextMap);
  wire(previousMapSelectButton, 1, &RoomCreatePanel::PreviousMap);
  wire(addPlayerButton, 2, &RoomCreatePanel::AddPlayer);
  wire(removePlayerButton, 3, &RoomCreatePanel::RemovePlayer);
  wire(createRoomButton, 4, &RoomCreatePanel::Create);
}

void RoomCreatePanel::OnDisable() {
  OnlineCallbacks::OnDisable();
  // The order must match the slots given to wire in OnEnable, or ids would be removed from the
  // wrong buttons.
  engine::Ref<engine::Button>* buttons[5] = {&nextMapSelectButton, &previousMapSelectButton, &addPlayerButton,
                                             &removePlayerButton, &createRoomButton};
  for (int i = 0; i < 5; ++i) {
    if (*buttons[i]) (*buttons[i])->onClick.RemoveListener(listeners_[i]);
  }
}

void RoomCreatePanel::RefreshMapView() {
  if (roomTypeText) {
    roomTypeText->SetText(Derby() ? (English() ? "DERBY" : "ДЕРБИ") : (English() ? "FREE RIDE" : "СВОБОДНАЯ ЕЗДА"));
  }
  const auto& maps = Maps().SceneDataInfoStorages();
  // With no maps the mode's title is already updated, while the preview and map name keep their
  // last content.
  if (maps.empty()) return;
  // The remainder keeps the index inside the list even if the mode, and with it the list's length,
  // has changed since the index was set.
  const SceneDataInfo& map = maps[static_cast<size_t>(_indexSelectedMap) % maps.size()];
  if (mapPreview) mapPreview->sprite = map.SceneLoadingIcon();
  if (roomNameText) roomNameText->SetText(engine::Localization::Text("Locs/" + map.SceneReference().ToString()));
}

void RoomCreatePanel::RefreshCount() {
  // std::to_string promotes the uint8_t to int, so 4 gives the text "4" and not the character with
  // code 4.
  if (playerCountText) playerCountText->SetText(std::to_string(_playerCount));
}

void RoomCreatePanel::NextMap() {
  int n = static_cast<int>(Maps().SceneDataInfoStorages().size());
  if (n == 0) return;
  // Wraps at the end: with three maps, index 2 goes to 0.
  _indexSelectedMap = (_indexSelectedMap + 1) % n;
  RefreshMapView();
}

void RoomCreatePanel::PreviousMap() {
  int n = static_cast<int>(Maps().SceneDataInfoStorages().size());
  if (n == 0) return;
  // The step below zero is handled apart because the remainder of -1 is negative in C++; with
  // three maps, index 0 goes to 2.
  _indexSelectedMap = _indexSelectedMap - 1 < 0 ? n - 1 : _indexSelectedMap - 1;
  RefreshMapView();
}

void RoomCreatePanel::AddPlayer() {
  if (_playerCount < _maxPlayerCount) ++_playerCount;
  RefreshCount();
}

void RoomCreatePanel::RemovePlayer() {
  if (_playerCount > _minPlayerCount) --_playerCount;
  RefreshCount();
}

void RoomCreatePanel::SetRoomName(const std::string& text) {
  // An empty entry is refused and the field gets the last accepted name back.
  if (text.empty()) {
    if (roomNameInputField) roomNameInputField->SetTextWithoutNotify(_roomName);
    return;
  }
  // Cut on a character boundary, sixteen characters at most.
  std::string cut;
  size_t chars = 0;
  for (size_t i = 0; i < text.size() && chars < kRoomNameLength; ++chars) {
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of a UTF-8 character: 0xD0, which starts many Cyrillic
    // letters, falls in the 0xC0 branch and gives 2.
    if (c >= 0xF0) len = 4; else if (c >= 0xE0) len = 3; else if (c >= 0xC0) len = 2;
    // append stops at the end of the text, so a character missing its last bytes cannot read past
    // it; i then passes the size and the loop ends.
    cut.append(text, i, len);
    i += len;
  }
  _roomName = cut;
  // Rewritten only when something was cut, which leaves the field alone for a name that fits.
  if (roomNameInputField && roomNameInputField->text() != cut) roomNameInputField->SetTextWithoutNotify(cut);
}

void RoomCreatePanel::Create() {
  const auto& maps = Maps().SceneDataInfoStorages();
  if (maps.empty()) return;
  // Development builds ignore the typed name and use a tagged random one.
  std::string name = BuildSettings::DevTools() ? "[DEVELOP]-" + std::to_string(engine::Random::Range(100, 999)) : _roomName;
  QuickLoaderPopup::ShowIfPresent();
  const std::string map = maps[static_cast<size_t>(_indexSelectedMap) % maps.size()].SceneReference().ToString();
  engine::net::RoomOptions o;
  o.maxPlayers = _playerCount;
  std::string mask = VersionChecker::GetVersionMaskForCreatingRoom();
  // Both modes publish version, platform, map and type, with type "d" for derby and "f" for free
  // ride; a derby room also carries the Started property and lists its key for the lobby.
  if (Derby()) {
    o.customRoomProperties = {{RoomPropertyKey::Version, mask}, {RoomPropertyKey::Platform, "a"},
                              {RoomPropertyKey::Started, "f"}, {RoomPropertyKey::Type, "d"}, {RoomPropertyKey::Map, map}};
    o.customRoomPropertiesForLobby = {"v", "p", "s", "m", "t"};
  } else {
    o.customRoomProperties = {{RoomPropertyKey::Version, mask}, {RoomPropertyKey::Platform, "a"},
                              {RoomPropertyKey::Map, map}, {RoomPropertyKey::Type, "f"}};
    o.customRoomPropertiesForLobby = {"v", "p", "m", "t"};
  }
  Client().JoinOrCreateRoom(name, o);
}

engine::net::RoomOptions RoomCreatePanel::CreateRoomOptionsByMap(const std::string& sceneName, int roomCount) {
  engine::net::RoomOptions o;
  o.isVisible = true;
  o.isOpen = true;
  // Derby is fixed at four players whatever roomCount says, except in development builds, where
  // roomCount is used.
  o.maxPlayers = Derby() && !BuildSettings::DevTools() ? 4 : roomCount;
  o.customRoomProperties = {{RoomPropertyKey::Map, sceneName}, {RoomPropertyKey::Type, Derby() ? "d" : "f"},
                            {RoomPropertyKey::Version, VersionChecker::GetVersionMaskForCreatingRoom()},
                            {RoomPropertyKey::Platform, "a"}};
  o.customRoomPropertiesForLobby = {"m", "v", "p", "t"};
  return o;
}

void RoomCreatePanel::OnJoinedRoom() {
  QuickLoaderPopup::HideIfPresent();
  MPC::SetMode(MPC::GameMode::Multiplayer);
  const engine::net::Room* room = Client().CurrentRoom();
  if (!Derby()) {
    std::string map = room ? room->customProperties.Get(RoomPropertyKey::Map).value_or("") : "";
    // A room of that name may have been there already, with a map of its own: only the mode's maps load.
    std::string known;
    if (!_freeRideSceneDataInfos.TryGetNameByName(map, known)) {
      engine::Debug::LogError("[RoomCreatePanel] the room's map \"" + map + "\" is not a free-ride map");
      Client().Disconnect();
      return;
    }
    // The queue is stopped before the load begins and is not restarted in this method.
    Client().SetMessageQueueRunning(false);
    OpenMultiplayerPanel::SelectMapToLoadByName(map, room->name);
    OnlineMaps::LoadMap(map);
    return;
  }
  // Derby loads no map yet: the pre-game room opens, then this panel switches itself off, which
  // also removes its button listeners through OnDisable.
  if (derbyLobbyRoom) derbyLobbyRoom->SetActive(true);
  gameObject()->SetActive(false);
}

void RoomCreatePanel::Failed() {
  Client().Disconnect();
  onCreateOrJoinRoomFailed.Invoke();
}

// The connection is already gone, so the event is raised without the Disconnect that Failed makes.
void RoomCreatePanel::OnDisconnected(engine::net::DisconnectCause) { onCreateOrJoinRoomFailed.Invoke(); }
void RoomCreatePanel::OnJoinRoomFailed(short, const std::string&) { Failed(); }
void RoomCreatePanel::OnCreateRoomFailed(short, const std::string&) { Failed(); }
void RoomCreatePanel::OnLeftLobby() { Failed(); }
