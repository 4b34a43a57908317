#pragma once
// Builders of the arena menu's parts, on the app-flow menu kit: the garage corner, the shop's car list
// and buttons, the pages that start each mode, and the popups.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Text.h"

class ShopManager;
namespace Tervo {
class SceneLoader;
}

namespace scenes::menu {

// A button of the given size; its caption is the child "Text".
engine::GameObject* SizedButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                engine::Vector2 size, const std::string& caption, std::function<void()> onClick,
                                int fontSize = 30);
// A square button showing only an icon ("ArrowLeft", "ArrowRight").
engine::GameObject* ArrowButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                const std::string& icon, std::function<void()> onClick);
// A caption on the left and a price on the right, under `parent`; returns the price text.
engine::Text* PriceLine(engine::GameObject* parent, const std::string& caption, float width, int fontSize = 28);
// A full-screen page over the menu, hidden, with a title and a Back button that hides it again.
engine::GameObject* Page(engine::GameObject* canvas, const std::string& name, const std::string& title);

// The 3D garage corner: its camera turning round the stand the shown car stands on.
engine::Transform* BuildGarageCorner();
// The shop: car list, shown car, stats, skins, buy and select buttons; returns the shop.
ShopManager* BuildShop(engine::GameObject* canvas, engine::Transform* stand);
// The loot box button and the popup that shows the car it gave.
void BuildLootBox(engine::GameObject* canvas, engine::Vector2 at);
// The player's name and avatar in the top bar, and the popup that edits them.
void BuildProfile(engine::GameObject* canvas, engine::Vector2 at);
// The currency shop popup (free coins and a free crystal for a video); returns it.
engine::GameObject* BuildCurrencyShop(engine::GameObject* canvas);
// The mode buttons and their pages: derby and free-ride locations, fall-cars race, challenges, online.
void BuildModes(engine::GameObject* canvas, Tervo::SceneLoader* loader, engine::Vector2 at, float step);

}  // namespace scenes::menu
