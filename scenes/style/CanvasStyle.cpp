/*
 * Applies one shared look to texts, buttons, stars and backdrops that canvas builders have already
 * created or ask for here. Text roles are looked up in a table, button roles pick a plate colour,
 * and icons come from a cache that lives as long as the program.
 */
#include "scenes/style/CanvasStyle.h"

#include <map>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace scenes::style {
namespace {

// 1920x1080 sizes; at 1280x720 they are two thirds of this, so Note (30) shows at 20 px.
const TextStyle kStyles[] = {
    {56, kText},  // Title
    {40, kText},  // Body
    {40, kText},  // Figure
    {30, kText},  // Note
};
constexpr float kLineGap = 1.25f;  // a text rectangle's height per line, in font sizes

}  // namespace

// The role's number is the row index, so the table must keep the order of TextRole.
const TextStyle& StyleOf(TextRole role) { return kStyles[static_cast<int>(role)]; }

float LineBoxHeight(TextRole role, int lines) {
  // One Title line needs 56 * 1.25 = 70 units; two Note lines need 75.
  return static_cast<float>(StyleOf(role).fontSize) * kLineGap * static_cast<float>(lines);
}

void Style(engine::Text* text, TextRole role) {
  const TextStyle& s = StyleOf(role);
  text->fontSize = s.fontSize;
  text->color = s.color;
  text->alignment = engine::TextAnchor::MiddleCenter;
}

void StyleButton(engine::GameObject* button, ButtonRole role, const std::string& icon) {
  auto* img = button->GetComponent<engine::Image>();
  if (!img) return;
  img->color = role == ButtonRole::Primary ? kButtonPrimary : kButtonNormal;
  if (!icon.empty()) img->sprite = Icon(icon);
}

engine::Image* Backdrop(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
  engine::GameObject* g = engine::CreateUiObject("Backdrop", parent->transform());
  // Index 0 draws it first. A second backdrop under the same parent goes behind the earlier one.
  g->transform()->SetSiblingIndex(0);
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta(size);
  auto* img = g->AddComponent<engine::Image>();
  img->color = kPanel;
  img->raycastTarget = false;
  return img;
}

void StyleStar(engine::Image* star) { star->color = kStar; }

std::shared_ptr<const engine::Sprite> Icon(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const engine::Sprite>> icons;
  // The first request for a name inserts an empty entry and fills it; later ones share that
  // sprite.
  auto& s = icons[name];
  if (!s) s = engine::Sprite::Create("Icon" + name);
  return s;
}

}  // namespace scenes::style
