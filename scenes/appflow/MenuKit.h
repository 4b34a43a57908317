#pragma once
// Shared builders of the app-flow screens: a 1920x1080 canvas that scales with the window, captioned
// buttons, labels and panels, and the widget-package loading overlay.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes::appflow {

// A canvas with its event system; tagged "canvas" so loaders can switch it off.
engine::GameObject* MenuCanvas(const std::string& name, int sortingOrder = 0);
engine::GameObject* MenuPanel(engine::GameObject* parent, const std::string& name, engine::Vector2 size, bool active);
engine::Text* MenuLabel(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                        const std::string& text, int fontSize = 36);
// A loader's full-screen panel, hidden, with its title and the bar it fills.
std::pair<engine::GameObject*, engine::Image*> MenuLoadPanel(engine::GameObject* canvas);
engine::GameObject* MenuButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                               const std::string& caption, std::function<void()> onClick);

}  // namespace scenes::appflow
