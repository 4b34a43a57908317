#pragma once
// The canvas of a trial map: driving buttons, pause, repair and slow motion, the top bar, and either
// the derby's start and result panels or the trick-score HUD. Paths as in InLevelPanels.h, and
// "Canvas/Controls/Gas", "Brake", "Left", "Right", "Canvas/ScoreCanvas/Combo/Score",
// "Canvas/ScoreCanvas/Combo/Multiplicator", "Canvas/ScoreCanvas/MoneyReward",
// "Canvas/ScoreCanvas/PreviousScore/Score", "Canvas/TopBar/Money".
namespace scenes::trials {

void MakeTrialCanvas(bool derby);

}  // namespace scenes::trials
