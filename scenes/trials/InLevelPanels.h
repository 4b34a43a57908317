#pragma once
// The crash-test front end's in-level panels on a level canvas: pause (with its open button and the
// leave confirmation), the rewarded-video repair, the slow-motion button, the derby's start panel and
// result panel. Paths: "Canvas/PauseButton", "Canvas/PausePanel/Resume", "Canvas/PausePanel/Restart",
// "Canvas/PausePanel/Menu", "Canvas/ExitConfirm/Yes", "Canvas/ExitConfirm/No", "Canvas/Repair",
// "Canvas/SlowMo", "Canvas/StartDerby/Start", "Canvas/StartDerby/Minus", "Canvas/StartDerby/Plus",
// "Canvas/StartDerby/Count", "Canvas/GameOver/Money", "Canvas/GameOver/Experience",
// "Canvas/GameOver/DoubleReward", "Canvas/GameOver/Retry", "Canvas/GameOver/Continue",
// "Canvas/GameOver/Menu".
#include "engine/core/GameObject.h"

class PausePanel;

namespace scenes::trials {

// The pause button, the pause panel and the leave confirmation (both hidden until used).
PausePanel* AddPause(engine::GameObject* canvas);
// The repair and slow-motion buttons of the driving HUD.
void AddRepairAndSlowMo(engine::GameObject* canvas);
// The derby's start panel (shown at once) and its result panel (shown by the derby's end).
void AddDerbyPanels(engine::GameObject* canvas);
// The no-internet popup and the no-video notice the rewarded buttons use.
void AddVideoNotices(engine::GameObject* canvas);

}  // namespace scenes::trials
