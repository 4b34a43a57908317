/*
 * Small building blocks for the online screens. Panel makes a bare sized rectangle, and Column and
 * Notice build on it, adding a vertical layout or a backdrop with text. AddSpinnerAndNotices uses
 * Notice for the connecting box and the no-internet box and gives each to a script that shows and
 * hides it. Those scripts sit on objects of their own, so switching a box off does not switch off
 * its script.
 */
#include "scenes/online/OnlineKit.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/RoomService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutGroup.h"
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
  // The label takes the button's full size, so the caption has the whole button to lay itself out
  // in.
  engine::RectOf(AddLabel(b, "Label", {0, 0}, caption)->gameObject())->SetSizeDelta(engine::RectOf(b)->sizeDelta());
  return b->GetComponent<engine::Button>();
}

// A column that lays its children out top to bottom.
GameObject* Column(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* g = Panel(parent, name, true, size);
  engine::RectOf(g)->SetAnchoredPosition(at);
  // The layout positions the children, so any position set on a child by hand gives way to it.
  auto* layout = g->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 8;
  return g;
}

// Returns the box switched on; a caller that wants it hidden at first must switch it off.
GameObject* Notice(GameObject* canvas, const std::string& name, Vector2 size, const std::string& text) {
  GameObject* g = Panel(canvas, name, true, size);
  // The backdrop is added before the text so that it is drawn behind it.
  style::Backdrop(g, {0, 0}, size);
  engine::Text* t = AddLabel(g, "Text", {0, 0}, text);
  // Leaves a margin of 10 on each side: a 300 by 120 box gives its text 280 by 100.
  engine::RectOf(t->gameObject())->SetSizeDelta({size.x - 20, size.y - 20});
  return g;
}

void AddSpinnerAndNotices(GameObject* canvas) {
  auto* spinner = GameObject::Create("Spinner")->AddComponent<QuickLoaderPopup>();
  spinner->popup = Notice(canvas, "Spinner", {300, 120}, "Connecting...");
  spinner->popup->SetActive(false);

  // The shared toasts of the run (made here when no boot scene made them).
  appflow::AddToasts();
  GameObject* noInternet = Notice(canvas, "NoInternet", {700, 300}, "No internet connection");
  // Lifts the text, found by the name Notice gives it, to make room for the OK button at y -80.
  engine::RectOf(noInternet->transform()->Find("Text")->gameObject())->SetAnchoredPosition({0, 50});
  auto* popup = GameObject::Create("NoInternetPopup")->AddComponent<NoInternetPopup>();
  popup->popup = noInternet;
  engine::Ref<NoInternetPopup> ref = popup;
  Labelled(noInternet, "Close", {0, -80}, "OK", [ref] {
    if (ref) ref->Hide();
  });
  noInternet->SetActive(false);
}

}  // namespace scenes::online
