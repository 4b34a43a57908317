/*
 * Makes the basic menu parts in one shared style: a canvas, panels, labels, buttons and a loading
 * panel with its bar. Callers make a canvas first and hang the other parts under it, with
 * positions and sizes in units of a 1920x1080 layout. Buttons and the loading panel are themselves
 * put together from the label and panel functions, so a change there reaches them too.
 */
#include "scenes/appflow/MenuKit.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {
constexpr float kButtonWidth = 420.f, kButtonHeight = 80.f;
const engine::Color kButtonFill{0.18f, 0.32f, 0.62f, 1.f};
const engine::Color kPanelFill{0.07f, 0.08f, 0.11f, 1.f};
}  // namespace

GameObject* MenuCanvas(const std::string& name, int sortingOrder) {
  GameObject* canvas = engine::CreateUiObject(name);
  canvas->SetTag("canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  // Expand scales by the smaller of the two ratios, so the whole layout stays visible: a 2400x1080
  // screen gives a scale of 1 and a canvas 2400 wide.
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  engine::RectOf(canvas)->SetSizeDelta({1920, 1080});
  // Buttons need an event system to receive input, and one serves all canvases, so only the first
  // canvas adds it.
  if (!engine::FindObjectOfType<engine::EventSystem>()) {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  return canvas;
}

GameObject* MenuPanel(GameObject* parent, const std::string& name, engine::Vector2 size, bool active) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetSizeDelta(size);
  auto* img = g->AddComponent<engine::Image>();
  img->color = kPanelFill;
  g->SetActive(active);
  return g;
}

engine::Text* MenuLabel(GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& text,
                        int fontSize) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta({900, fontSize * 1.6f});
  auto* t = g->AddComponent<engine::Text>();
  // Text must not catch touches, or a caption would block the button beneath it.
  t->raycastTarget = false;
  t->fontSize = fontSize;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->color = engine::Color::white();
  t->SetText(text);
  return t;
}

std::pair<GameObject*, engine::Image*> MenuLoadPanel(GameObject* canvas) {
  GameObject* panel = MenuPanel(canvas, "LoadPanel", {1920, 1080}, false);
  MenuLabel(panel, "Title", {0, 120}, "Loading", 48);
  GameObject* barGo = engine::CreateUiObject("LoadBar", panel->transform());
  engine::RectOf(barGo)->SetSizeDelta({900, 36});
  auto* bar = barGo->AddComponent<engine::Image>();
  // The filled type cuts a sprite, so the bar needs one even though it is a plain colour.
  bar->sprite = engine::Sprite::Create("Bar");
  bar->type = engine::Image::Type::Filled;
  bar->color = {0.95f, 0.62f, 0.12f, 1.f};
  bar->raycastTarget = false;
  return {panel, bar};
}

GameObject* MenuButton(GameObject* parent, const std::string& name, engine::Vector2 at, const std::string& caption,
                       std::function<void()> onClick) {
  GameObject* g = engine::CreateUiObject(name, parent->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta({kButtonWidth, kButtonHeight});
  g->AddComponent<engine::Image>()->color = kButtonFill;
  auto* b = g->AddComponent<engine::Button>();
  // With an empty function the button gets no listener, and the caller attaches its own component
  // or handler.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  engine::Text* text = MenuLabel(g, "Text", {0, 0}, caption, 32);
  // Shrinks the label's box from 900 wide to the button's own size, so the caption is laid out
  // inside the button.
  engine::RectOf(text->gameObject())->SetSizeDelta({kButtonWidth, kButtonHeight});
  return g;
}

}  // namespace scenes::appflow
