#pragma once
// Panels every crash-test front-end level canvas carries the same way: the garage's top bar with the
// profile money and level, and the no-internet popup a rewarded video opens when offline.
#include "engine/core/GameObject.h"

namespace scenes::crashtests {

engine::GameObject* TopBarPanel(engine::GameObject* canvas);
engine::GameObject* NoInternetPanel(engine::GameObject* canvas);

}  // namespace scenes::crashtests
