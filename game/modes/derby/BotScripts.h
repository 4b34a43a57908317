#pragma once
// The second package's two computer drivers of one car, and the switch between racing and pursuit.
#include "engine/core/Ref.h"
#include "engine/vehicle/secondpackage/PursuitAIControl.h"
#include "engine/vehicle/secondpackage/RaceAIControl.h"

enum class BotBehaviour { Race = 0, Pursuit = 1 };

struct BotScripts {
  engine::Ref<engine::secondpackage::PursuitAIControl> pursuitControl;
  engine::Ref<engine::secondpackage::RaceAIControl> raceControl;

  void ChangeBotBehaviour(BotBehaviour behaviour);
};
