/*
 * Brings a dropped player back into the match and picks which match panel is visible. A
 * reconnection runs as a chain of callbacks: connect, join the lobby, rejoin the selected room,
 * then load its map, entering the chain at whichever step the connection still allows. A timeout
 * covers the chain up to the join, and failed steps end in one shared cleanup. Separately, the
 * window switch holds players on a waiting panel until the start event fires, and drops the
 * connection when the application is paused.
 */
#include "game/multiplayer/session/MultiplayerInternetStatus.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/RoomService.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"
#include "game/multiplayer/lobby/RoomCreatePanel.h"
#include "game/multiplayer/session/OnlineMaps.h"
#include "game/multiplayer/session/OnlineNotices.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"

using MPC = MultiplayerPartyController;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void MultiplayerInternetStatus::Awake() {
  _intendToReconnect = false;
  _attemptToReconnectCount = 0;
}

void MultiplayerInternetStatus::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  // A reconnection under way keeps the party across the reload.
  if (!_intendToReconnect) MPC::SetMode(MPC::GameMode::SinglePlayer);
}

void MultiplayerInternetStatus::OnDisconnected(engine::net::DisconnectCause) {
  SetActive(noInternetPanel, true);
  // Once an attempt has been made, a further drop ends the recovery instead of offering the button
  // again.
  if (_attemptToReconnectCount > 0) {
    Fail();
    return;
  }
  // A derby cannot be rejoined.
  SetActive(reconnectButton, MPC::ModeInMultiplayer != MPC::MultiplayerMode::Derby);
}

void MultiplayerInternetStatus::AttemptReconnect() {
  _intendToReconnect = true;
  QuickLoaderPopup::ShowIfPresent();
  // Started before the network calls, so a server that does not answer still ends in Fail.
  timeout_ = StartCoroutine(Timeout());
  auto& c = Client();
  if (!c.IsConnected()) {
    c.ConnectUsingSettings(engine::net::RoomService::Settings(), engine::PlayerPrefs::GetString("PlayerName"));
  } else if (c.InLobby()) {
    c.RejoinRoom(OpenMultiplayerPanel::SelectedRoomName);
  } else {
    c.JoinLobby();
  }
  ++_attemptToReconnectCount;
}

void MultiplayerInternetStatus::OnConnectedToMaster() { Client().JoinLobby(); }

// Rejoining gives the same actor back while the server still keeps the dropped player's place.
void MultiplayerInternetStatus::OnJoinedLobby() { Client().RejoinRoom(OpenMultiplayerPanel::SelectedRoomName); }

void MultiplayerInternetStatus::OnJoinRoomFailed(short code, const std::string&) {
  // A room that is gone is made anew under the same name with the selected map's options; other
  // codes give up.
  if (code == engine::net::ErrorCode::GameDoesNotExist) {
    Client().JoinOrCreateRoom(OpenMultiplayerPanel::SelectedRoomName,
                              RoomCreatePanel::CreateRoomOptionsByMap(OpenMultiplayerPanel::SelectedSceneName, 8));
    return;
  }
  Fail();
}

void MultiplayerInternetStatus::OnJoinRandomFailed(short, const std::string&) { Fail(); }

void MultiplayerInternetStatus::OnJoinedRoom() {
  // The timeout must stop here, or it would run Fail and disconnect a player who has just
  // rejoined. _intendToReconnect stays true, so OnDestroy leaves the mode alone when the map load
  // removes this object.
  if (timeout_) StopCoroutine(timeout_);
  timeout_ = {};
  QuickLoaderPopup::HideIfPresent();
  MPC::SetMode(MPC::GameMode::Multiplayer);
  Client().SetMessageQueueRunning(false);
  OnlineMaps::LoadMap(OpenMultiplayerPanel::SelectedSceneName);
}

engine::Routine MultiplayerInternetStatus::Timeout() {
  co_await engine::WaitForSecondsRealtime{timeoutConnect};
  // Cleared first, so that Fail does not try to stop the very routine it is running in.
  timeout_ = {};
  Fail();
}

void MultiplayerInternetStatus::Fail() {
  if (timeout_) StopCoroutine(timeout_);
  timeout_ = {};
  if (Client().IsConnected()) Client().Disconnect();
  _intendToReconnect = false;
  SetActive(reconnectButton, false);
  QuickLoaderPopup::HideIfPresent();
  onCantReconnect.Invoke();
}

void MultiplayerInternetStatus::ClosePanel() {
  // No menu loader in the match scenes: straight to the menu, or the online menu until it exists.
  const char* menu = engine::SceneManager::IsRegistered("1_Select") ? "1_Select" : "OnlineMenu";
  engine::SceneManager::LoadScene(menu);
}

void MultiplayerWindowSwitch::Start() {
  if (MPC::ModeInMultiplayer == MPC::MultiplayerMode::FreeRide) {
    SetActive(gameplayPanel, true);
    return;
  }
  MPC* party = MPC::Instance();
  // Without a party object the players count as not yet connected, and the waiting panel shows.
  bool all = party && party->CheckAllPlayersConnected();
  SetActive(gameplayPanel, all);
  SetActive(awaitingPlayersPanel, !all);
  engine::Ref<MultiplayerWindowSwitch> self(this);
  startGame_ = MPC::StartGame().Add([self] {
    if (self) self->OpenGameplayPanel();
  });
}

void MultiplayerWindowSwitch::OnDestroy() {
  if (startGame_) MPC::StartGame().Remove(startGame_);
  startGame_ = 0;
}

void MultiplayerWindowSwitch::OpenGameplayPanel() {
  // Removed on the first firing, so the panel opens once; the zero tells OnDestroy that nothing is
  // left to remove.
  MPC::StartGame().Remove(startGame_);
  startGame_ = 0;
  StartCoroutine(OpenAfter(1.f));
}

engine::Routine MultiplayerWindowSwitch::OpenAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  SetActive(gameplayPanel, true);
  SetActive(awaitingPlayersPanel, false);
}

void MultiplayerWindowSwitch::OnApplicationPause(bool paused) {
  if (!paused) return;
  OnlineCallbacks::Client().Disconnect();
  if (MPC::ModeInMultiplayer == MPC::MultiplayerMode::Derby) return;  // the derby rules handle it
  SetActive(gameplayPanel, false);
  SetActive(pausePanel, true);
  // There is no match to continue, since the connection was dropped just above.
  SetActive(continueButtonInPausePanel, false);
  OnlineNotices::ShowNoInternet();
}
