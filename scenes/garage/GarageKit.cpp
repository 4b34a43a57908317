/*
 * Builds the basic UI pieces the garage pages are assembled from: each helper creates a child
 * object, places and sizes it, then adds and styles its components. Decorative pieces are switched
 * off as tap targets, so a button still gets the taps that land on its icon or label. The last
 * helpers work on the shared GarageUi record, choosing a parent, opening a full-screen layer or
 * tying a button to the page channel.
 */
#include "scenes/garage/GarageKit.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::garage {

GameObject* Panel(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, bool active) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(size);
  auto* img = g->AddComponent<engine::Image>();
  img->color = style::kPanel;
  img->raycastTarget = false;
  g->SetActive(active);
  return g;
}

engine::Text* Label(GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& text,
                    float width) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  // Only the width is the caller's; the height follows the body text style, so a style change
  // resizes every label.
  engine::RectOf(g)->SetSizeDelta({width, style::LineBoxHeight(style::TextRole::Body)});
  auto* t = g->AddComponent<engine::Text>();
  style::Style(t, style::TextRole::Body);
  t->raycastTarget = false;
  t->SetText(text);
  return t;
}

GameObject* Button(GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& caption,
                   std::function<void()> onClick, engine::Vector2 size, bool primary) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(size);
  g->AddComponent<engine::Image>();
  style::StyleButton(g, primary ? style::ButtonRole::Primary : style::ButtonRole::Normal);
  auto* b = g->AddComponent<engine::Button>();
  b->caption = caption;
  // An empty function adds no listener, so callers may pass nullptr and attach their own later, as
  // BuildFreeMoney does.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return g;
}

namespace {
// An image that takes no taps.
engine::Image* Picture(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                       engine::Color color) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(size);
  auto* img = g->AddComponent<engine::Image>();
  img->color = color;
  img->raycastTarget = false;
  return img;
}
}  // namespace

engine::Image* Bar(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                   engine::Color color, float fill) {
  engine::Image* img = Picture(parent, name, at, size, color);
  // The fill amount only shows on a Filled image: at 0.25 a bar 400 wide draws 100.
  img->type = engine::Image::Type::Filled;
  img->fillMethod = engine::Image::FillMethod::Horizontal;
  img->SetFillAmount(fill);
  return img;
}

engine::Image* Icon(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                    const std::string& icon, engine::Color color) {
  engine::Image* img = Picture(parent, name, at, size, color);
  img->sprite = style::Icon(icon);
  return img;
}

GameObject* GaragePageParent(const GarageUi& ui) { return ui.garage ? ui.garage : ui.canvas; }

GameObject* OverlayWindow(GarageUi& ui, const std::string& name) {
  GameObject* window = Panel(ui.canvas, name, {0, 0}, {1920, 1080});
  window->GetComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
  // Panel turned this off; without it, taps on the shade would fall through to the garage beneath.
  window->GetComponent<engine::Image>()->raycastTarget = true;
  auto* layer = window->AddComponent<engine::Canvas>();
  // A nested canvas ignores its own sorting order unless it overrides its parent's. At 30 it lies
  // over windows starting at 10 and under the no-internet popup at 60.
  layer->overrideSorting = true;
  layer->SetSortingOrder(kOverlayOrder);
  return window;
}

void HideWhileAPageIsOpen(GarageUi& ui, GameObject* button) {
  // Without a channel the button simply stays as it is, so garageStatus must be set before this
  // call; Build creates it ahead of the pages.
  if (!ui.garageStatus) return;
  // The channel is shared and may outlive the button, so the listener holds a checked reference
  // instead of a raw pointer.
  engine::Ref<GameObject> ref = button;
  ui.garageStatus->onSendEvent.Add(button, [ref](bool pageOpen) {
    if (ref) ref->SetActive(!pageOpen);
  });
}

}  // namespace scenes::garage
