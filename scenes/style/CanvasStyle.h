#pragma once
// The one table every canvas builder styles from: font sizes for the 1920x1080 reference layout, the
// colours of texts and of what they stand on, button plates and their icons. At 1280x720 the smallest
// size is still above 16 px, and every text colour here keeps a contrast of 4.5:1 with the panel it is
// meant for (the game's own rating colours, pure red, yellow and green, included).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace scenes::style {

enum class TextRole {
  Title,   // a panel's headline (the rating word)
  Body,    // result lines, questions
  Figure,  // numbers on the dashboard
  Note,    // small print (a notice under a lock)
};

struct TextStyle {
  int fontSize;  // at the 1920x1080 reference
  engine::Color color;
};
const TextStyle& StyleOf(TextRole role);
// The height a text rectangle needs for `lines` lines of a role.
float LineBoxHeight(TextRole role, int lines = 1);

// Behind every text: near black, so that the rating colours keep their contrast too.
inline const engine::Color kPanel{0.05f, 0.06f, 0.08f, 1.f};
inline const engine::Color kText{0.96f, 0.96f, 0.96f, 1.f};
inline const engine::Color kStar{1.f, 0.76f, 0.03f, 1.f};

enum class ButtonRole {
  Primary,  // what a screen is for: start, next test
  Normal,
};
inline const engine::Color kButtonPrimary{0.08f, 0.45f, 0.2f, 1.f};
inline const engine::Color kButtonNormal{0.09f, 0.4f, 0.75f, 1.f};

// Sets a text's size, colour and centring for its role.
void Style(engine::Text* text, TextRole role);
// A button's plate colour, and its icon when `icon` names one ("Restart", "Garage", "ArrowRight" ...).
void StyleButton(engine::GameObject* button, ButtonRole role, const std::string& icon = "");
// A panel behind texts: an image (no touch target) under `parent`, drawn before the parent's other
// children. `at` is its centre.
engine::Image* Backdrop(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size);
// A star image in the star colour.
void StyleStar(engine::Image* star);

// The shared sprite of an icon by name ("Icon" + name, drawn from the sprite table).
std::shared_ptr<const engine::Sprite> Icon(const std::string& name);

}  // namespace scenes::style
