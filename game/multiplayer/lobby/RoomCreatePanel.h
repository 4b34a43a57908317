/*
 * Declares the panel's widgets, the choices it keeps between clicks and the callbacks that finish
 * a creation. The widgets and storages are filled in from outside; the private fields are set up
 * in Awake and reset in OnEnable. Widgets may be left null, as the code checks them before use.
 */
#pragma once
// The creation panel: a map of the current mode's list, a room name and a player count; creates the
// room (or joins one of that name) and then loads a free-ride map or opens the pre-game room.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/RoomTypes.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/appflow/SceneDataInfo.h"
#include "game/multiplayer/session/OnlineMaps.h"

class RoomCreatePanel : public OnlineCallbacks {
 public:
  std::shared_ptr<const SceneDataInfoStorage> derbySceneDataInfoStorage, freeRideSceneDataInfoStorage;
  engine::Ref<engine::Image> mapPreview;
  engine::Ref<engine::Button> nextMapSelectButton, previousMapSelectButton;
  engine::Ref<engine::Text> roomTypeText, roomNameText;
  engine::Ref<engine::InputField> roomNameInputField;
  engine::Ref<engine::Text> playerCountText;
  engine::Ref<engine::Button> addPlayerButton, removePlayerButton, createRoomButton;
  engine::Ref<engine::GameObject> derbyLobbyRoom;
  engine::BoundEvent<> onCreateOrJoinRoomFailed;

  // Takes UTF-8, keeps at most sixteen characters and ignores an empty text. The panel itself
  // listens only to its buttons, so the field's edits reach it from outside.
  void SetRoomName(const std::string& text);
  // Static, yet dependent on the current mode, so the mode must be set before the call.
  static engine::net::RoomOptions CreateRoomOptionsByMap(const std::string& sceneName, int roomCount);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnJoinedRoom() override;
  void OnDisconnected(engine::net::DisconnectCause) override;
  void OnJoinRoomFailed(short, const std::string&) override;
  void OnCreateRoomFailed(short, const std::string&) override;
  void OnLeftLobby() override;
  std::string_view TypeName() const override { return "RoomCreatePanel"; }

  int playerCount() const { return _playerCount; }
  int selectedMapIndex() const { return _indexSelectedMap; }
  const std::string& roomName() const { return _roomName; }

 private:
  // Chosen anew at each call; do not keep the reference across a change of mode.
  const SceneDataInfoStorage& Maps() const;
  void RefreshMapView();
  void RefreshCount();
  void NextMap();
  void PreviousMap();
  void AddPlayer();
  void RemovePlayer();
  void Create();
  void Failed();

  // The buttons keep the count from the minimum to the maximum, so the uint8_t cannot wrap.
  uint8_t _playerCount = 4, _maxPlayerCount = 8, _minPlayerCount = 2;
  int _indexSelectedMap = 0;
  std::string _roomName;
  SceneDataInfoStorage _derbySceneDataInfos, _freeRideSceneDataInfos;
  // Listener ids by slot: next map, previous map, add player, remove player, create.
  int listeners_[5] = {0, 0, 0, 0, 0};
};
