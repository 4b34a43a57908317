#pragma once
// Builders the online scenes share: panels, captioned buttons, the network spinner and the notices.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"

namespace scenes::online {

inline const engine::Vector2 kScreen{1920, 1080};

engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, bool active,
                          engine::Vector2 size = kScreen);
engine::Button* Labelled(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                         const std::string& caption, std::function<void()> onClick = {});
// "Spinner" (the network wait), "Toast" and "NoInternet" on the canvas, with their components.
void AddSpinnerAndNotices(engine::GameObject* canvas);
// A column that lays its children out top to bottom.
engine::GameObject* Column(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size);
// A small panel with a line of text on a backdrop.
engine::GameObject* Notice(engine::GameObject* canvas, const std::string& name, engine::Vector2 size,
                           const std::string& text);
// The online maps (derby arena and free-ride city) and the room objects their matches create.
void RegisterMatchMaps();

}  // namespace scenes::online
