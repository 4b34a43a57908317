#pragma once
// The round HUD of an arena level on its canvas "Canvas": loading cover, 3-2-1-GO, speed and hit
// points, the derby and free-ride panels, the driving buttons, the bots chooser, the pause and the win
// and lose popups, all bound to the level's InGameGUI. Paths the plays name: "Canvas/PopupBots/Start",
// "Canvas/PopupWin/X2", "Canvas/PopupWin/Coins", "Canvas/Hud/Pause", "Canvas/PopupLose/Restart" ...
class InGameGUI;
class Countdown;

namespace engine {
class GameObject;
}

namespace scenes::arena {

struct ArenaHud {
  engine::GameObject* canvas = nullptr;
  InGameGUI* gui = nullptr;
  Countdown* countdown = nullptr;
  engine::GameObject* repairVideo = nullptr;  // the pause popup's repair-for-a-video button
};

ArenaHud BuildArenaHud();

}  // namespace scenes::arena
