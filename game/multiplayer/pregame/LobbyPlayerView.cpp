/*
 * Holds one seat of the waiting room and switches its nickname, picture and kick button between
 * empty, present and ready. Ready marks and later kick button changes apply only to an active
 * seat, so SetPlayer has to come first.
 */
#include "game/multiplayer/pregame/LobbyPlayerView.h"

#include "engine/core/Log.h"
#include "game/multiplayer/OnlineCallbacks.h"
#include "game/appflow/online/OnlineEventCode.h"

void LobbyPlayerView::SetPlayer(const std::string& nick, int actorId) {
  playerName_ = nick;
  isActive_ = true;
  // The seat may have belonged to a ready player before; a new one starts as not ready.
  isReady_ = false;
  if (playerNickname) playerNickname->SetText(nick);
  if (playerStatusImage) playerStatusImage->sprite = onlinePlayerView;
  actorId_ = actorId;
  if (OnlineCallbacks::Client().IsMasterClient() && kickButton) kickButton->SetActive(true);
}

void LobbyPlayerView::UnsetPlayer() {
  isActive_ = false;
  isReady_ = false;
  playerName_.clear();
  actorId_ = 0;
  if (playerNickname) playerNickname->SetText("");
  if (playerStatusImage) playerStatusImage->sprite = offlinePlayerView;
  if (kickButton) kickButton->SetActive(false);
}

void LobbyPlayerView::SetPLayerReady(bool status) {
  if (!isActive_) {
    engine::Debug::Log("NoPlayer!");
    return;
  }
  isReady_ = status;
  if (playerStatusImage) playerStatusImage->sprite = status ? onlinePlayerReadyView : onlinePlayerView;
}

void LobbyPlayerView::SetKickButtonVisible(bool isMaster) {
  if (isActive_ && kickButton) kickButton->SetActive(isMaster);
}

void LobbyPlayerView::KickPlayer() {
  auto& client = OnlineCallbacks::Client();
  const engine::net::Room* room = client.CurrentRoom();
  // The player may have left since the button was shown, so the number is looked up in the room
  // again.
  if (!room || !client.IsMasterClient() || !room->GetPlayer(actorId_)) return;
  // This only announces the kick; the named player's own panel does the disconnecting.
  client.RaiseEvent(static_cast<uint8_t>(OnlineEventCode::KickPlayer), engine::net::Value(actorId_),
                    engine::net::ReceiverGroup::All);
}
