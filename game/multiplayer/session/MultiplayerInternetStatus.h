#pragma once
// The match's connection-loss panel: shows when the connection drops and, outside a derby, offers a
// reconnection that rejoins the room (or makes it again when it has gone) and reloads its map.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/BoundEvent.h"
#include "game/multiplayer/OnlineCallbacks.h"

class MultiplayerInternetStatus : public OnlineCallbacks {
 public:
  engine::Ref<engine::GameObject> noInternetPanel;
  engine::Ref<engine::GameObject> reconnectButton;
  engine::BoundEvent<> onCantReconnect;
  float timeoutConnect = 10.f;

  void AttemptReconnect();
  void ClosePanel();

  void Awake() override;
  void OnDestroy() override;
  void OnDisconnected(engine::net::DisconnectCause cause) override;
  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnJoinRoomFailed(short code, const std::string& message) override;
  void OnJoinRandomFailed(short code, const std::string& message) override;
  void OnJoinedRoom() override;
  std::string_view TypeName() const override { return "MultiplayerInternetStatus"; }

  int attempts() const { return _attemptToReconnectCount; }

 private:
  engine::Routine Timeout();
  void Fail();
  int _attemptToReconnectCount = 0;
  engine::RoutineHandle timeout_;
  bool _intendToReconnect = false;
};

// The match's switch between the awaiting-players, gameplay and pause panels.
class MultiplayerWindowSwitch : public engine::Component {
 public:
  engine::Ref<engine::GameObject> awaitingPlayersPanel, gameplayPanel, pausePanel, continueButtonInPausePanel;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  std::string_view TypeName() const override { return "MultiplayerWindowSwitch"; }

 private:
  void OpenGameplayPanel();
  engine::Routine OpenAfter(float seconds);
  int startGame_ = 0;
};
