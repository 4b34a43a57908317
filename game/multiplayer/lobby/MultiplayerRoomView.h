/*
 * Pairs the widgets of a row with the room data behind them. Check has to run before JoinRoom:
 * until then both counts are zero, and equal counts make JoinRoom treat the room as full. The
 * intent events are static, so a listener subscribes once and not per row.
 */
#pragma once
// One row of the room browser: name, players, map and its icon; its button joins the room.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class MultiplayerRoomView : public engine::Component {
 public:
  engine::Ref<engine::Text> roomName, maxPlayers, mapNameText;
  engine::Ref<engine::Image> smallIcon;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  static engine::Event<>& OnDerbyRoomIntend();
  // Passes the map's name; the derby event carries nothing.
  static engine::Event<const std::string&>& OnFreeRideRoomIntend();

  void Check(const std::string& roomsName, int maxPlayersCount, int currentPlayersCount, const std::string& mapName,
             bool isLocked, std::shared_ptr<const engine::Sprite> sceneIcon, bool isDerby, bool isVisible);
  void JoinRoom();

  const std::string& RoomName() const { return _roomNameString; }
  bool IsLocked() const { return _isLocked; }
  std::string_view TypeName() const override { return "MultiplayerRoomView"; }

 private:
  std::string _roomNameString, _mapName;
  int _maxPlayersCount = 0, _currentPlayersCount = 0;
  bool _isDerby = false, _isLocked = false;
};
