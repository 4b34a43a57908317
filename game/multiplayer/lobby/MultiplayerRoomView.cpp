/*
 * Fills a browser row with a room's data and turns a press on it into a join. Check writes the
 * widgets and keeps copies of most of the values, and JoinRoom reads those copies, so a press acts
 * on the data of the last Check.
 */
#include "game/multiplayer/lobby/MultiplayerRoomView.h"

#include "engine/locale/Localization.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"

engine::Event<>& MultiplayerRoomView::OnDerbyRoomIntend() { return OnlineEvent<struct DerbyRoomIntend>(); }

engine::Event<const std::string&>& MultiplayerRoomView::OnFreeRideRoomIntend() {
  return OnlineEvent<struct FreeRideRoomIntend, const std::string&>();
}

void MultiplayerRoomView::Check(const std::string& roomsName, int maxPlayersCount, int currentPlayersCount,
                                const std::string& mapName, bool isLocked, std::shared_ptr<const engine::Sprite> sceneIcon,
                                bool isDerby, bool isVisible) {
  if (smallIcon) {
    smallIcon->sprite = sceneIcon;
    smallIcon->color.a = sceneIcon ? 1.f : 0.f;
  }
  if (roomName) roomName->SetText(roomsName);
  // The arguments come in the opposite order to the text: a maximum of 8 and a current count of 3
  // show "3 / 8".
  if (maxPlayers) maxPlayers->SetText(std::to_string(currentPlayersCount) + " / " + std::to_string(maxPlayersCount));
  if (mapNameText) mapNameText->SetText(engine::Localization::Text("Locs/" + mapName));
  if (canvasGroup) canvasGroup->SetAlpha(isVisible ? 1.f : 0.4f);
  _roomNameString = roomsName;
  _mapName = mapName;
  _maxPlayersCount = maxPlayersCount;
  _currentPlayersCount = currentPlayersCount;
  _isDerby = isDerby;
  _isLocked = isLocked;
}

void MultiplayerRoomView::JoinRoom() {
  OpenMultiplayerPanel::SelectMapToLoadByName(_mapName, _roomNameString);
  // A room counted as 8 of 8 at the last Check stops here, with no event and no request.
  if (_currentPlayersCount == _maxPlayersCount || _isLocked) return;
  // The intent is raised before the join request, so listeners have heard the mode when the
  // request goes out.
  if (_isDerby) {
    OnDerbyRoomIntend().Invoke();
  } else {
    OnFreeRideRoomIntend().Invoke(_mapName);
  }
  OnlineCallbacks::Client().JoinRoom(_roomNameString);
}
