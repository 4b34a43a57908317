#pragma once
// The crash-launch template's six menus on one canvas, bound to its game manager. Paths:
// "Canvas/MainMenu/Start", "Canvas/VehicleSelectMenu/Buy", "Canvas/FinishMenu/Score" ...
class V_GameManager;

namespace scenes::vortelk {
void MakeMenus(V_GameManager* game);
}
