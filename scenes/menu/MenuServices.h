#pragma once
// The arena menu's notifications, review prompt, and the page with the channel button and other apps.
#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"

class CurrencyHolder;

namespace scenes::menu {

inline constexpr const char* kMorePage = "MorePage";

// The rate and "More" buttons side by side around `at`, the page they open, and the service objects.
void BuildMenuServices(engine::GameObject* canvas, CurrencyHolder* wallet, engine::Vector2 at);

}  // namespace scenes::menu
