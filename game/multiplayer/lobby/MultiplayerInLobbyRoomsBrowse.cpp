/*
 * Keeps a filtered copy of the server's room list and shows the rooms of the chosen mode as rows.
 * Updates are merged into the copy and the rows are rebuilt from it, so flipping the mode toggle
 * needs no new list from the server. The free-ride intent event leaves a map name here, which
 * OnJoinedRoom later uses to load the map. Listeners live from enable to disable, and the copy and
 * the rows are dropped on disable.
 */
#include "game/multiplayer/lobby/MultiplayerInLobbyRoomsBrowse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/RoomPropertyKey.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"
#include "game/services/VersionChecker.h"

namespace {

using MPC = MultiplayerPartyController;

bool DebugBuild() { return BuildSettings::DevTools(); }
bool Develop(const std::string& name) { return name.find("DEVELOP") != std::string::npos; }

}  // namespace

void MultiplayerInLobbyRoomsBrowse::OnEnable() {
  OnlineCallbacks::OnEnable();
  MPC::ModeInMultiplayer = MPC::MultiplayerMode::FreeRide;
  // The handlers keep a reference they can test, since the static events they sit in can outlive
  // this object.
  engine::Ref<MultiplayerInLobbyRoomsBrowse> self(this);
  if (freeRideModeToggle) {
    toggleListener_ = freeRideModeToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnToggle(on);
    });
  }
  derbyIntent_ = MultiplayerRoomView::OnDerbyRoomIntend().Add([] { QuickLoaderPopup::ShowIfPresent(); });
  freeRideIntent_ = MultiplayerRoomView::OnFreeRideRoomIntend().Add([self](const std::string& map) {
    if (self) self->_mapToLoadName = map;
  });
}

void MultiplayerInLobbyRoomsBrowse::OnDisable() {
  OnlineCallbacks::OnDisable();
  // Removal uses the handles kept by OnEnable; without it, each reopening would add another set of
  // handlers.
  if (freeRideModeToggle) freeRideModeToggle->onValueChanged.RemoveListener(toggleListener_);
  MultiplayerRoomView::OnDerbyRoomIntend().Remove(derbyIntent_);
  MultiplayerRoomView::OnFreeRideRoomIntend().Remove(freeRideIntent_);
  _cachedRoomList.clear();
  ClearRows();
}

void MultiplayerInLobbyRoomsBrowse::OnToggle(bool isOn) {
  MPC::ModeInMultiplayer = isOn ? MPC::MultiplayerMode::FreeRide : MPC::MultiplayerMode::Derby;
  ClearRows();
  RebuildRows();
}

void MultiplayerInLobbyRoomsBrowse::OnRoomListUpdate(const std::vector<engine::net::RoomInfo>& rooms) {
  ClearRows();
  Merge(rooms);
  RebuildRows();
}

void MultiplayerInLobbyRoomsBrowse::Merge(const std::vector<engine::net::RoomInfo>& rooms) {
  // An update is applied on top of the copy, so a room it does not mention keeps its entry.
  for (auto& room : rooms) {
    auto platform = room.customProperties.Get(RoomPropertyKey::Platform);
    auto version = room.customProperties.Get(RoomPropertyKey::Version);
    auto cached = std::find_if(_cachedRoomList.begin(), _cachedRoomList.end(),
                               [&](const engine::net::RoomInfo& r) { return r.name == room.name; });
    // A removal carries no properties: it always takes the room out.
    if (room.removedFromList) {
      if (cached != _cachedRoomList.end()) _cachedRoomList.erase(cached);
      continue;
    }
    // A room must state both platform and version to be taken in; "a" tells the version check that
    // its creator is on Android.
    if (!platform || !version || !VersionChecker::IsSuitableVersionForMine(*version, *platform == "a")) continue;
    // Without developer tools a room has to be open and visible and must not have DEVELOP in its
    // name. A cached room that arrives again with isOpen false therefore fails here and is erased
    // below; with developer tools it stays.
    bool accepted = ((room.isOpen && room.isVisible) || DebugBuild()) && (!Develop(room.name) || DebugBuild());
    if (accepted) {
      if (cached != _cachedRoomList.end()) {
        *cached = room;
      } else {
        _cachedRoomList.push_back(room);
      }
    } else if (cached != _cachedRoomList.end()) {
      _cachedRoomList.erase(cached);
    }
  }
}

void MultiplayerInLobbyRoomsBrowse::RebuildRows() {
  // The filter below needs a definite mode, so None becomes free ride.
  if (MPC::ModeInMultiplayer == MPC::MultiplayerMode::None) MPC::ModeInMultiplayer = MPC::MultiplayerMode::FreeRide;
  if (!roomTemplate || !roomsSpawnTransform) return;
  for (auto& room : _cachedRoomList) {
    auto type = room.customProperties.Get(RoomPropertyKey::Type);
    bool locked = false;
    // A room without a type passes in both modes and is never locked.
    if (type) {
      std::string wanted = MPC::ModeInMultiplayer == MPC::MultiplayerMode::Derby ? "d" : "f";
      if (*type != wanted) continue;
      // Only derby rooms lock: type "d" with Started "t" is locked, while "f" or an absent Started
      // leaves the room open to join.
      locked = *type == "d" && room.customProperties.Get(RoomPropertyKey::Started) == "t";
    }
    engine::GameObject* row = engine::Instantiate(roomTemplate, roomsSpawnTransform.get());
    auto* view = row->GetComponentInChildren<MultiplayerRoomView>(true);
    if (!view) continue;
    std::string map = room.customProperties.Get(RoomPropertyKey::Map).value_or("");
    SceneDataInfo::SpriteRef icon;
    if (sceneDataInfoStorage) sceneDataInfoStorage->TryGetIconByName(map, icon);
    view->Check(room.name, room.maxPlayers, room.playerCount, map, locked, icon,
                type == std::optional<std::string>("d"), !Develop(room.name));
    // Each DEVELOP room moves to the very top, so several of them end up in reverse list order
    // above the others.
    if (Develop(room.name)) row->transform()->SetAsFirstSibling();
    _roomListEntries[room.name] = view;
  }
}

void MultiplayerInLobbyRoomsBrowse::ClearRows() {
  for (auto& [name, view] : _roomListEntries) {
    if (view) engine::Destroy(view->gameObject());
  }
  _roomListEntries.clear();
  // This also sweeps out rows that never entered the map, such as one whose template has no room
  // view. The container must therefore hold nothing but rows, as its other children would be
  // destroyed too.
  if (roomsSpawnTransform) {
    for (int i = 0; i < roomsSpawnTransform->childCount(); ++i) engine::Destroy(roomsSpawnTransform->GetChild(i)->gameObject());
  }
}

std::vector<MultiplayerRoomView*> MultiplayerInLobbyRoomsBrowse::Rows() const {
  std::vector<MultiplayerRoomView*> rows;
  for (auto& [name, view] : _roomListEntries) {
    if (view) rows.push_back(view.get());
  }
  return rows;
}

void MultiplayerInLobbyRoomsBrowse::OnJoinedRoom() {
  // The switch comes first because it also installs the online hooks, which have to be in place
  // before a match scene loads.
  MPC::SetMode(MPC::GameMode::Multiplayer);
  QuickLoaderPopup::HideIfPresent();
  if (lobbyBrowseRoomPanel) lobbyBrowseRoomPanel->SetActive(false);
  if (MPC::ModeInMultiplayer == MPC::MultiplayerMode::Derby) {
    if (roomDerby) roomDerby->SetActive(true);
    // A derby stays in its room panel after joining; no map is loaded from here.
    return;
  }
  // A join this browser did not ask for (the creation panel's) is the panel's to follow.
  if (_mapToLoadName.empty()) return;
  // Only a map of the mode's own list is loaded, whatever a room's properties say.
  std::string known;
  if (!freeRideMaps || !freeRideMaps->TryGetNameByName(_mapToLoadName, known)) {
    engine::Debug::LogError("[MultiplayerInLobbyRoomsBrowse] the room's map \"" + _mapToLoadName + "\" is not a free-ride map");
    Client().Disconnect();
    return;
  }
  // Messages are paused before the load starts, so that those meant for the new scene are not
  // handled in the old one.
  Client().SetMessageQueueRunning(false);
  // The exchange empties the stored name as it passes it on, so a later join that was not
  // requested here stops at the empty check above.
  OnlineMaps::LoadMap(std::exchange(_mapToLoadName, {}));
}

void MultiplayerInLobbyRoomsBrowse::OnJoinRoomFailed(short, const std::string&) {
  QuickLoaderPopup::HideIfPresent();
  Client().Disconnect();
}

void MultiplayerInLobbyRoomsBrowse::OnJoinRandomFailed(short, const std::string&) {
  QuickLoaderPopup::HideIfPresent();
  Client().Disconnect();
}

void MultiplayerInLobbyRoomsBrowse::ExitMultiplayer() {
  // Set before disconnecting, so the flag already holds when the disconnect is reported.
  OpenMultiplayerPanel::IsIntendedDisconnect = true;
  Client().Disconnect();
}
