/*
 * Takes the player from the menu to the lobby and back. Connect passes the version gate and starts
 * the connection, OnConnectedToMaster goes on to the lobby, and OnJoinedLobby shows the online
 * screens. OnDisconnected undoes this from whatever stage was reached. The selected room and map
 * are static, so they outlive a scene change.
 */
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/math/Random.h"
#include "engine/locale/Localization.h"
#include "engine/net/RoomService.h"
#include "engine/services/GameServices.h"
#include "game/multiplayer/session/OnlineNotices.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"
#include "game/services/VersionChecker.h"

namespace {

bool Russian() { return engine::Localization::CurrentLanguage() == "Russian"; }

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

engine::Ref<VersionUpdatePopup> g_updatePopup;

}  // namespace

void OpenMultiplayerPanel::Awake() { SetActive(multiplayerPanel, false); }

std::string OpenMultiplayerPanel::NickName() {
  if (engine::PlayerPrefs::HasKey("PlayerName")) return engine::PlayerPrefs::GetString("PlayerName");
  return "player" + std::to_string(engine::Random::Range(1000, 10000));
}

void OpenMultiplayerPanel::SelectMapToLoadByName(const std::string& mapName, const std::string& roomName) {
  SelectedSceneName = mapName;
  SelectedRoomName = roomName;
}

void OpenMultiplayerPanel::Connect() {
  SetActive(gui, false);
  using Status = VersionChecker::VersionStatus;
  switch (VersionChecker::CurrentVersionStatus) {
    case Status::Suitable: break;
    case Status::NotSuitable:
      if (auto* popup = VersionUpdatePopup::Instance()) popup->OpenPanel();
      break;
    case Status::Pending:
      OnlineNotices::Toast(Russian() ? "Не удалось определить глобальную версию\n Пожалуйста попробуйте позднее"
                                     : "Failed to get global version\n Please try again later");
      break;
    case Status::NoInternet:
      // The status may be older than the network's return, so reachability is asked again: if
      // there is a network the version check is restarted, otherwise the notice appears.
      if (engine::Reachability::Current() != engine::NetworkReachability::NotReachable) {
        if (auto* gate = VersionChecker::Instance()) gate->RequestReinitialize();
        OnlineNotices::Toast(Russian() ? "Проверяем версию игры.\n Пожалуйста подождите."
                                       : "Cheking your app version\n Please wait.");
      } else {
        OnlineNotices::ShowNoInternet();
      }
      break;
  }
  // The status is read anew after the switch. Any value but Suitable brings back the menu hidden
  // at the top; without this the player would be left with neither screen.
  if (VersionChecker::CurrentVersionStatus != Status::Suitable) {
    SetActive(gui, true);
    return;
  }
  // With a live connection the panel opens at once, without waiting for the lobby callback.
  if (Client().IsConnected()) {
    SetActive(multiplayerPanel, true);
    return;
  }
  Client().ConnectUsingSettings(engine::net::RoomService::Settings(), NickName());
  // The loader stays up until OnJoinedLobby or OnDisconnected hides it.
  QuickLoaderPopup::ShowIfPresent();
}

void OpenMultiplayerPanel::OnConnectedToMaster() { Client().JoinLobby(); }

void OpenMultiplayerPanel::OnJoinedLobby() {
  QuickLoaderPopup::HideIfPresent();
  SetActive(multiplayerPanel, true);
}

void OpenMultiplayerPanel::OnDisconnected(engine::net::DisconnectCause cause) {
  QuickLoaderPopup::HideIfPresent();
  bool own = cause == engine::net::DisconnectCause::DisconnectByClientLogic;
  // Only a loss nobody asked for shows the notice. The flag is cleared here so that it excuses one
  // disconnection and not the next.
  if (IsIntendedDisconnect || own) {
    IsIntendedDisconnect = false;
  } else {
    OnlineNotices::ShowNoInternet();
  }
  if (!own) Client().Disconnect();
  SetActive(gui, true);
  SetActive(multiplayerPanel, false);
}

void OpenMultiplayerPanel::OnApplicationPause(bool paused) {
  if (paused) Client().Disconnect();
}

VersionUpdatePopup* VersionUpdatePopup::Instance() { return g_updatePopup.get(); }
void VersionUpdatePopup::Awake() { g_updatePopup = this; }
void VersionUpdatePopup::OnDestroy() {
  // If a newer popup has already taken the slot in its Awake, destroying the old one must not
  // clear it.
  if (g_updatePopup.get() == this) g_updatePopup = nullptr;
}
void VersionUpdatePopup::OpenPanel() { SetActive(panel, true); }
void VersionUpdatePopup::ClosePanel() { SetActive(panel, false); }
