#include "scenes/online/OnlineKit.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/RoomService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/multiplayer/MultiplayerExtensions.h"
#include "game/multiplayer/session/MultiplayerInternetStatus.h"
#include "game/multiplayer/session/QuickLoaderPopup.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/online/OnlineScenes.h"
#include "scenes/style/CanvasStyle.h"

namespace scenes::online {

using engine::GameObject;
using engine::Vector2;
using crashtests::AddButton;
using crashtests::AddLabel;

GameObject* Panel(GameObject* parent, const std::string& name, bool active, Vector2 size) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetSizeDelta(size);
  g->SetActive(active);
  return g;
}

engine::Button* Labelled(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption,
                         std::function<void()> onClick) {
  GameObject* b = AddButton(parent, name, at, std::move(onClick));
  engine::RectOf(AddLabel(b, "Label", {0, 0}, caption)->gameObject())->SetSizeDelta(engine::RectOf(b)->sizeDelta());
  return b->GetComponent<engine::Button>();
}

namespace {

// A small panel with a line of text on a backdrop.
GameObject* Notice(GameObject* canvas, const std::string& name, Vector2 size, const std::string& text) {
  GameObject* g = Panel(canvas, name, true, size);
  style::Backdrop(g, {0, 0}, size);
  engine::Text* t = AddLabel(g, "Text", {0, 0}, text);
  engine::RectOf(t->gameObject())->SetSizeDelta({size.x - 20, size.y - 20});
  return g;
}

}  // namespace

void AddSpinnerAndNotices(GameObject* canvas) {
  auto* spinner = GameObject::Create("Spinner")->AddComponent<QuickLoaderPopup>();
  spinner->popup = Notice(canvas, "Spinner", {300, 120}, "Connecting...");
  spinner->popup->SetActive(false);

  // The shared toasts of the run (made here when no boot scene made them).
  appflow::AddToasts();
  GameObject* noInternet = Notice(canvas, "NoInternet", {700, 300}, "No internet connection");
  engine::RectOf(noInternet->transform()->Find("Text")->gameObject())->SetAnchoredPosition({0, 50});
  auto* popup = GameObject::Create("NoInternetPopup")->AddComponent<NoInternetPopup>();
  popup->popup = noInternet;
  engine::Ref<NoInternetPopup> ref = popup;
  Labelled(noInternet, "Close", {0, -80}, "OK", [ref] {
    if (ref) ref->Hide();
  });
  noInternet->SetActive(false);
}

namespace {

// The match's panels and connection-loss panel, and what the match's car spawner would do for the
// handshake (dispatch back on, this device loaded).
void BuildStandIn(const std::string& name) {
  engine::Debug::Log("[" + name + "] stand-in map: the online match is not built yet");
  GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  auto* windows = GameObject::Create("WindowSwitch")->AddComponent<MultiplayerWindowSwitch>();
  windows->awaitingPlayersPanel = Notice(canvas, "Awaiting", {900, 200}, "Waiting for the other players");
  windows->gameplayPanel = Notice(canvas, "Gameplay", {900, 200}, name);
  windows->pausePanel = Notice(canvas, "Pause", {900, 300}, "Paused");
  windows->continueButtonInPausePanel = Labelled(windows->pausePanel.get(), "Continue", {0, -90}, "Continue")->gameObject();
  windows->awaitingPlayersPanel->SetActive(false);
  windows->gameplayPanel->SetActive(false);
  windows->pausePanel->SetActive(false);

  auto* status = GameObject::Create("InternetStatus")->AddComponent<MultiplayerInternetStatus>();
  GameObject* lost = Notice(canvas, "ConnectionLost", {900, 360}, "Connection lost");
  engine::RectOf(lost->transform()->Find("Text")->gameObject())->SetAnchoredPosition({0, 100});
  engine::Ref<MultiplayerInternetStatus> ref = status;
  status->noInternetPanel = lost;
  status->reconnectButton = Labelled(lost, "Reconnect", {-170, -80}, "Reconnect", [ref] {
    if (ref) ref->AttemptReconnect();
  })->gameObject();
  Labelled(lost, "Close", {170, -80}, "Menu", [ref] {
    if (ref) ref->ClosePanel();
  });
  lost->SetActive(false);
  AddSpinnerAndNotices(canvas);

  engine::net::RoomService::Client().SetMessageQueueRunning(true);
  if (MultiplayerExtensions::IsMultiplayer()) MultiplayerPartyController::Instance()->NotifySceneLoaded();
}

}  // namespace

void RegisterMapStandIns() {
  for (const char* name : {kDerbyMap, kFreeRideMap}) {
    engine::SceneManager::Register(name, [n = std::string(name)](engine::Scene&) { BuildStandIn(n); });
  }
}

}  // namespace scenes::online
