#pragma once
// The entry to the online screens: gates on the build's version, connects with the player's nickname
// and opens the lobby; any disconnection brings the menu back.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/multiplayer/OnlineCallbacks.h"

class OpenMultiplayerPanel : public OnlineCallbacks {
 public:
  engine::Ref<engine::GameObject> gui;               // the menu, hidden while the online screens are up
  engine::Ref<engine::GameObject> multiplayerPanel;  // the online screens' root

  static inline bool IsIntendedDisconnect = false;
  static inline std::string SelectedRoomName;
  static inline std::string SelectedSceneName;

  void Connect();
  static void SelectMapToLoadByName(const std::string& mapName, const std::string& roomName);
  // The stored "PlayerName", else "player" and a number from 1000 to 9999 (not stored).
  static std::string NickName();

  void Awake() override;
  void OnConnectedToMaster() override;
  void OnJoinedLobby() override;
  void OnDisconnected(engine::net::DisconnectCause cause) override;
  void OnApplicationPause(bool paused) override;
  std::string_view TypeName() const override { return "OpenMultiplayerPanel"; }
};

// The garage's button into the online screens.
class OpenMultiplayerButton : public engine::Component {
 public:
  engine::Ref<OpenMultiplayerPanel> multiplayerPanel;
  void PublicOnClick() {
    if (multiplayerPanel) multiplayerPanel->Connect();
  }
  std::string_view TypeName() const override { return "OpenMultiplayerButton"; }
};

// Asks the player to update the build.
class VersionUpdatePopup : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  static VersionUpdatePopup* Instance();
  void OpenPanel();
  void ClosePanel();
  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "VersionUpdatePopup"; }
};
