/*
 * Builds two ready-wired panels under a canvas the caller owns and returns the root object of
 * each, so the caller can add a backdrop or move it. The fixed captions are written here, while
 * the value texts start empty and are handed to the panel's component.
 */
#include "scenes/crashtests/SharedPanels.h"

#include "engine/ui/RectTransform.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/garage/TopBar.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::crashtests {

namespace {

}  // namespace

GameObject* TopBarPanel(GameObject* canvas) {
  GameObject* bar = scenes::crashtests::AddPanel(canvas, "TopBar", {1920, 80}, {0, 500});
  auto* top = bar->AddComponent<TopBar>();
  AddLabel(bar, "MoneyCaption", {-700, 0}, "money");
  top->currencyParent = engine::RectOf(bar);
  top->MoneyValue = AddLabel(bar, "Money", {-450, 0}, "");
  AddLabel(bar, "LevelCaption", {300, 0}, "level");
  top->LevelNumText = AddLabel(bar, "Level", {500, 0}, "");
  return bar;
}

GameObject* NoInternetPanel(GameObject* canvas) {
  // The component sits on this small holder and not on the popup, so switching the popup off
  // leaves the component's own object on.
  GameObject* holder = scenes::crashtests::AddPanel(canvas, "NoInternet", {10, 10});
  auto* offline = holder->AddComponent<NoInternetPopup>();
  GameObject* popup = scenes::crashtests::AddPanel(holder, "Popup", {900, 400});
  style::Backdrop(popup, {0, 0}, {900, 400});
  AddLabel(popup, "Message", {0, 60}, "no internet connection");
  AddButton(popup, "Close", {0, -100}, offline, [](NoInternetPopup& p) { p.Hide(); });
  offline->popup = popup;
  popup->SetActive(false);
  return holder;
}

}  // namespace scenes::crashtests
