#pragma once
// The ramp jump's screens: the start screen with the map's bests, the live speed, the driving buttons,
// the top bar, the score popups and the result panel with its rewarded double button.
// Paths: "Canvas/StartGamePanel/StartButton", "Canvas/FinishPanel/MoneyTotal", "Canvas/FinishPanel/DoubleReward" ...
#include "engine/core/GameObject.h"

class RampJumpGameController;

namespace scenes::rampjump {

struct Canvas {
  engine::GameObject* root = nullptr;
  engine::GameObject* startPanel = nullptr;
  engine::GameObject* finishPanel = nullptr;
};

// The score popup the mode shows for the launch and for each obstacle ("RampJump/ScorePopup").
void RegisterScorePopup();
// Builds the canvas and binds its labels and buttons to the mode.
Canvas MakeCanvas(RampJumpGameController* game);

}  // namespace scenes::rampjump
