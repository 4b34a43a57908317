#pragma once
// The lobby's room browser: lists the rooms of the chosen online mode that suit this build's version,
// and reacts to a joined room (a free-ride map loads, a derby room opens the pre-game room).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/multiplayer/lobby/MultiplayerRoomView.h"
#include "game/appflow/SceneDataInfo.h"
#include "game/multiplayer/session/OnlineMaps.h"

class MultiplayerInLobbyRoomsBrowse : public OnlineCallbacks {
 public:
  engine::Ref<engine::Toggle> freeRideModeToggle;  // on: free ride, off: derby
  engine::Ref<engine::Transform> roomsSpawnTransform;
  std::shared_ptr<const SceneDataInfoStorage> sceneDataInfoStorage;  // every online map, for icons
  std::shared_ptr<const SceneDataInfoStorage> freeRideMaps;       // the maps a free-ride room may load
  std::shared_ptr<const engine::Prefab> roomTemplate;         // a row with a MultiplayerRoomView
  engine::Ref<engine::GameObject> lobbyBrowseRoomPanel;
  engine::Ref<engine::GameObject> roomDerby;

  void ExitMultiplayer();

  void OnEnable() override;
  void OnDisable() override;
  void OnRoomListUpdate(const std::vector<engine::net::RoomInfo>& rooms) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(short code, const std::string& message) override;
  void OnJoinRandomFailed(short code, const std::string& message) override;
  std::string_view TypeName() const override { return "MultiplayerInLobbyRoomsBrowse"; }

  // Cached rooms in order of first listing, and the rows shown.
  const std::vector<engine::net::RoomInfo>& cachedRooms() const { return _cachedRoomList; }
  std::vector<MultiplayerRoomView*> Rows() const;

 private:
  void OnToggle(bool isOn);
  void Merge(const std::vector<engine::net::RoomInfo>& rooms);
  void RebuildRows();
  void ClearRows();

  std::vector<engine::net::RoomInfo> _cachedRoomList;
  std::map<std::string, engine::Ref<MultiplayerRoomView>> _roomListEntries;
  std::string _mapToLoadName;
  int toggleListener_ = 0, derbyIntent_ = 0, freeRideIntent_ = 0;
};
