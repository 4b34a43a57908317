/*
 * Runs the waiting room from joining to loading the map. OnEnable builds the places, fills them
 * from the room, asks the others for their ready states and prepares the countdown. The local
 * toggle goes through Show and OnPlayerStatusChanged to SetReadyByActor and SendMyStatus, while
 * remote states arrive in OnEvent; both ways end in the same ready count. A full count or the
 * host's force start leads to StartCountDown, whose started_ flag lets only the first one through.
 */
#include "game/multiplayer/pregame/LobbyPlayerAssemblyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/multiplayer/MultiplayerPartyController.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/multiplayer/RoomPropertyKey.h"
#include "game/multiplayer/lobby/OpenMultiplayerPanel.h"
#include "game/multiplayer/session/OnlineNotices.h"

namespace net = engine::net;
using MPC = MultiplayerPartyController;

void LobbyPlayerAssemblyPanel::PlayerReadyStatusView::Show(bool status) {
  if (readyStatusImage) readyStatusImage->sprite = status ? readyImage : notReadyImage;
  if (readyText) readyText->SetActive(status);
  if (notReadyText) notReadyText->SetActive(!status);
  OnPlayerStatusChanged.Invoke(status);
}

void LobbyPlayerAssemblyPanel::PlayerReadyStatusView::Initialize() {
  Show(false);
  // Show has already reset the view, so the toggle is cleared silently to avoid a second status
  // event.
  if (toggle) toggle->SetIsOnWithoutNotify(false);
  if (_isSubscribed || !toggle) return;
  _isSubscribed = true;
  // The listener keeps a bare pointer to this view, so DeInitialize has to run before the view
  // goes away.
  listener_ = toggle->onValueChanged.AddListener([this](bool on) { Show(on); });
}

void LobbyPlayerAssemblyPanel::PlayerReadyStatusView::DeInitialize() {
  if (_isSubscribed && toggle) toggle->onValueChanged.RemoveListener(listener_);
  _isSubscribed = false;
}

void LobbyPlayerAssemblyPanel::DerbyStartCountDown::Initialize(LobbyPlayerAssemblyPanel* panel, const std::string& sceneName) {
  if (countdownText) countdownText->gameObject()->SetActive(false);
  runner_ = panel;
  _sceneName = sceneName;
  started_ = false;
}

void LobbyPlayerAssemblyPanel::DerbyStartCountDown::StartCountDown() {
  // All ready and a force start can both come: one countdown, one load.
  if (started_ || !runner_) return;
  started_ = true;
  runner_->StartCoroutine(CountDown());
  onStartCountDown.Invoke();
}

engine::Routine LobbyPlayerAssemblyPanel::DerbyStartCountDown::CountDown() {
  if (countdownText) countdownText->gameObject()->SetActive(true);
  // With the defaults this shows 5 down to 0, six steps of 0.7 seconds, so the load begins after
  // about 4.2 seconds.
  for (int i = startCountDownFrom; i >= 0; --i) {
    if (countdownText) countdownText->SetText(std::to_string(i));
    co_await engine::WaitForSecondsRealtime{timeChange};
  }
  if (auto* party = MPC::Instance()) party->NotifyStartLoadScene();
  // Stopped before the load so that room messages are not handled while the map is being loaded;
  // nothing in this class turns the queue on again.
  OnlineCallbacks::Client().SetMessageQueueRunning(false);
  OnlineMaps::LoadMap(_sceneName);
}

// Without a room nobody counts as master, so host commands are refused.
bool LobbyPlayerAssemblyPanel::FromMaster(int senderActor) const {
  const net::Room* room = Client().CurrentRoom();
  return room && senderActor == room->masterClientId;
}

void LobbyPlayerAssemblyPanel::OnEnable() {
  if (!Client().IsConnected()) return;
  OnlineCallbacks::OnEnable();
  _myReadyStatus = false;
  playerReadyStatusView.Initialize();
  const net::Room* room = Client().CurrentRoom();
  if (!room) return;
  // Places survive a disable, so opening the panel again creates only the shortfall: 4 existing
  // places in a room for 4 add none.
  while (static_cast<int>(_players.size()) < room->maxPlayers && placeTemplate && spawnPosition) {
    engine::GameObject* place = engine::Instantiate(placeTemplate, spawnPosition.get());
    auto* view = place->GetComponentInChildren<LobbyPlayerView>(true);
    if (!view) break;
    view->UnsetPlayer();
    _players.push_back(view);
  }
  FillPlaces();
  engine::Ref<LobbyPlayerAssemblyPanel> self(this);
  // Added after Initialize, whose Show(false) would otherwise already send a status to the room.
  statusListener_ = playerReadyStatusView.OnPlayerStatusChanged.Add([self](bool status) {
    if (!self) return;
    self->_myReadyStatus = status;
    // SendMyStatus reaches only the others, so this device has to mark its own place itself.
    self->SetReadyByActor(self->Client().LocalActorNumber(), status);
    self->SendMyStatus();
  });
  // FillPlaces has just set every place to not ready; the answers to this request restore the real
  // states.
  Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::ReadyStatusRequest), net::Value(), net::ReceiverGroup::Others);
  std::string map = room->customProperties.Get(RoomPropertyKey::Map).value_or("");
  SceneDataInfo::SpriteRef preview;
  if (map.empty() || !sceneDataInfoStorage || !sceneDataInfoStorage->TryGetLoadingIconByName(map, preview)) {
    // Only a map of the derby list is ever loaded, whatever the room says.
    engine::Debug::LogError("[LobbyPlayerAssemblyPanel] the room has no derby map (\"" + map + "\")");
    Client().Disconnect();
    return;
  }
  // This sets the runner and the map name; until then the countdown's StartCountDown returns
  // without doing anything.
  derbyStartCountDown.Initialize(this, map);
  if (mapPreview) mapPreview->sprite = preview;
  if (!_isSubscribedToMasterButton && developForceStartButton) {
    developForceStartButton->gameObject()->SetActive(Client().IsMasterClient());
    if (Client().IsMasterClient()) WireForceStart();
  }
}

void LobbyPlayerAssemblyPanel::OnDisable() {
  OnlineCallbacks::OnDisable();
  playerReadyStatusView.DeInitialize();
  // Without this, each reopening would add another listener and send every status change once
  // more.
  playerReadyStatusView.OnPlayerStatusChanged.Remove(statusListener_);
}

// Assigns players to places in the room's order and clears the rest: 2 players and 4 places fill
// the first two and empty the last two. SetPlayer resets the ready mark, so all ready states are
// lost here.
void LobbyPlayerAssemblyPanel::FillPlaces() {
  const net::Room* room = Client().CurrentRoom();
  size_t n = 0;
  if (room) {
    for (auto& p : room->players) {
      if (n >= _players.size()) break;
      if (_players[n]) _players[n]->SetPlayer(p.nickName, p.actorNumber);
      ++n;
    }
  }
  for (; n < _players.size(); ++n) {
    if (_players[n]) _players[n]->UnsetPlayer();
  }
}

void LobbyPlayerAssemblyPanel::SendMyStatus() {
  Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::ReadyStatus),
                      net::Value(net::Value::Array{net::Value(_myReadyStatus), net::Value(Client().NickName())}),
                      net::ReceiverGroup::Others);
}

// Ready states are keyed by the player the server says sent them, not by a name in the message.
void LobbyPlayerAssemblyPanel::SetReadyByActor(int actor, bool status) {
  LobbyPlayerView* place = nullptr;
  for (auto& p : _players) {
    // An empty place has actor number 0, so only active places are compared.
    if (p && p->IsActive() && p->ActorId() == actor) {
      place = p.get();
      break;
    }
  }
  if (!place) return;
  place->SetPLayerReady(status);
  int ready = 0;
  for (auto& p : _players) ready += p && p->IsReady() ? 1 : 0;
  const net::Room* room = Client().CurrentRoom();
  // The count is held against the room's limit, not the players present: 3 ready players in a room
  // for 4 do not start the derby.
  if (room && ready == room->maxPlayers) StartCountDown();
}

void LobbyPlayerAssemblyPanel::StartCountDown() {
  if (derbyStartCountDown.started()) return;
  // Closed to newcomers from here on.
  if (Client().IsMasterClient()) Client().SetRoom(std::nullopt, std::nullopt, false);
  derbyStartCountDown.StartCountDown();
}

void LobbyPlayerAssemblyPanel::OnEvent(uint8_t code, const net::Value& payload, int senderActor) {
  switch (static_cast<OnlineEventCode>(code)) {
    case OnlineEventCode::ReadyStatusRequest: SendMyStatus(); break;
    case OnlineEventCode::ReadyStatus:
      // The nickname has to be there but is not used; the sender's actor number picks the place.
      if (payload.size() != 2 || !payload[0].IsBool() || !payload[1].IsString()) {
        engine::Debug::LogWarning("[LobbyPlayerAssemblyPanel] malformed ready state dropped");
        return;
      }
      SetReadyByActor(senderActor, payload[0].AsBool());
      break;
    case OnlineEventCode::HostForceStart:
      if (!FromMaster(senderActor)) {
        engine::Debug::LogWarning("[LobbyPlayerAssemblyPanel] force start from a player who is not the host ignored");
        return;
      }
      // Empty places ignore the call, so only seated players turn ready.
      for (auto& p : _players) {
        if (p) p->SetPLayerReady(true);
      }
      StartCountDown();
      OnlineNotices::Toast("Host forced to start derby");
      break;
    case OnlineEventCode::MasterHandover: {
      // Only the master hands its own role on.
      if (!Client().IsMasterClient() || senderActor != Client().LocalActorNumber() || !payload.IsInt()) return;
      int actor = static_cast<int>(payload.AsInt());
      const net::Room* room = Client().CurrentRoom();
      // The role goes only to another player who is still in the room.
      if (actor == Client().LocalActorNumber() || !room || !room->GetPlayer(actor)) return;
      // Cleared so that OnMasterClientSwitched can wire the button again if the role comes back to
      // this player.
      _isSubscribedToMasterButton = false;
      Client().SetMasterClient(actor);
      UnwireForceStart();
      if (developForceStartButton) developForceStartButton->gameObject()->SetActive(false);
      break;
    }
    case OnlineEventCode::KickPlayer:
      if (!payload.IsInt() || !FromMaster(senderActor)) {
        engine::Debug::LogWarning("[LobbyPlayerAssemblyPanel] kick from a player who is not the host ignored");
        return;
      }
      // The kick reaches every client, and only the one whose number it carries leaves.
      if (payload.AsInt() == Client().LocalActorNumber()) Client().Disconnect();
      break;
    default: break;
  }
}

void LobbyPlayerAssemblyPanel::WireForceStart() {
  if (!developForceStartButton || _isSubscribedToMasterButton) return;
  engine::Ref<LobbyPlayerAssemblyPanel> self(this);
  forceStartListener_ = developForceStartButton->onClick.AddListener([self] {
    if (self) self->ForceStart();
  });
  _isSubscribedToMasterButton = true;
}

// Leaves _isSubscribedToMasterButton as it is. The handover clears that flag itself, while after a
// force start it stays set and keeps the button from being wired again.
void LobbyPlayerAssemblyPanel::UnwireForceStart() {
  if (developForceStartButton) developForceStartButton->onClick.RemoveListener(forceStartListener_);
  forceStartListener_ = 0;
}

void LobbyPlayerAssemblyPanel::ForceStart() {
  const net::Room* room = Client().CurrentRoom();
  if (!room || !Client().IsMasterClient()) return;
  UnwireForceStart();
  // Sent to all, the host included, so the host marks the places and starts its countdown in
  // OnEvent like everyone else.
  Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::HostForceStart), net::Value(), net::ReceiverGroup::All);
  int occupied = 0;
  for (auto& p : _players) occupied += p && p->IsActive() ? 1 : 0;
  // Started from a copy of the current properties so that the map entry stays beside the new
  // Started mark.
  net::Properties props = room->customProperties;
  props.Set(RoomPropertyKey::Started, "t");
  Client().SetRoom(props, occupied);
}

void LobbyPlayerAssemblyPanel::OnPlayerEnteredRoom(const net::Player& player) {
  for (auto& p : _players) {
    // The first free place is taken, so a newcomer fills a gap left by someone who went. If no
    // place is free, the newcomer is not shown.
    if (p && !p->IsActive()) {
      p->SetPlayer(player.nickName, player.actorNumber);
      p->SetKickButtonVisible(Client().IsMasterClient());
      return;
    }
  }
}

void LobbyPlayerAssemblyPanel::OnPlayerLeftRoom(const net::Player& player) {
  for (auto& p : _players) {
    if (p && p->IsActive() && p->ActorId() == player.actorNumber) {
      p->UnsetPlayer();
      return;
    }
  }
  // Reached only when no active place held the leaver; the places are then rebuilt from the room's
  // own list.
  FillPlaces();
}

void LobbyPlayerAssemblyPanel::OnMasterClientSwitched(const net::Player&) {
  bool master = Client().IsMasterClient();
  for (auto& p : _players) {
    if (p) p->SetKickButtonVisible(master);
  }
  // A new master gets the button here, since OnEnable wired it only for whoever was master at that
  // time.
  if (master && !_isSubscribedToMasterButton && developForceStartButton) {
    developForceStartButton->gameObject()->SetActive(true);
    WireForceStart();
  }
}

void LobbyPlayerAssemblyPanel::ExitMultiplayer() {
  // Set before Disconnect so that code reacting to the disconnect already sees it as intended.
  OpenMultiplayerPanel::IsIntendedDisconnect = true;
  Client().Disconnect();
  MPC::SetMode(MPC::GameMode::SinglePlayer);
}
