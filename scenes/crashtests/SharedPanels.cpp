#include "scenes/crashtests/SharedPanels.h"

#include "engine/ui/RectTransform.h"
#include "game/appflow/NoInternetPopup.h"
#include "game/garage/TopBar.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::crashtests {

namespace {

GameObject* Panel(GameObject* parent, const std::string& name, engine::Vector2 size, engine::Vector2 at = {0, 0}) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetSizeDelta(size);
  engine::RectOf(g)->SetAnchoredPosition(at);
  return g;
}

}  // namespace

GameObject* TopBarPanel(GameObject* canvas) {
  GameObject* bar = Panel(canvas, "TopBar", {1920, 80}, {0, 500});
  auto* top = bar->AddComponent<TopBar>();
  AddLabel(bar, "MoneyCaption", {-700, 0}, "money");
  top->moneyText = AddLabel(bar, "Money", {-450, 0}, "");
  AddLabel(bar, "LevelCaption", {300, 0}, "level");
  top->levelText = AddLabel(bar, "Level", {500, 0}, "");
  return bar;
}

GameObject* NoInternetPanel(GameObject* canvas) {
  GameObject* holder = Panel(canvas, "NoInternet", {10, 10});
  auto* offline = holder->AddComponent<NoInternetPopup>();
  GameObject* popup = Panel(holder, "Popup", {900, 400});
  style::Backdrop(popup, {0, 0}, {900, 400});
  AddLabel(popup, "Message", {0, 60}, "no internet connection");
  AddButton(popup, "Close", {0, -100}, offline, [](NoInternetPopup& p) { p.Hide(); });
  offline->popup = popup;
  popup->SetActive(false);
  return holder;
}

}  // namespace scenes::crashtests
