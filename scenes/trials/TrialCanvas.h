#pragma once
// The canvas of a trial map: driving buttons, pause, repair and slow motion, the top bar, and either
// the derby's start and result panels or the trick-score HUD. Paths as in InLevelPanels.h, and
// "Canvas/Controls/Gas", "Brake", "Left", "Right", "Canvas/ScoreCanvas/Combo/Score",
// "Canvas/ScoreCanvas/Combo/Multiplicator", "Canvas/ScoreCanvas/MoneyReward",
// "Canvas/ScoreCanvas/PreviousScore/Score", "Canvas/TopBar/Money".
#include "engine/core/GameObject.h"

namespace scenes::trials {

void MakeTrialCanvas(bool derby);
// The trick-score HUD: the running combo at the top, the pop-up of the last action below it, the paid
// combo and the coin reward in the middle.
void AddScoreHud(engine::GameObject* canvas);

}  // namespace scenes::trials
