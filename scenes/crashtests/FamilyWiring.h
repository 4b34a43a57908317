#pragma once
// Wires one of the newer crash tests' controllers to the level canvas and cameras.
#include "game/crashtests/ui/CrashTestLevelController.h"
#include "scenes/crashtests/CrashTestKit.h"

namespace scenes::crashtests {

inline void WireFamily(CrashTestLevelController* c, const LevelCanvas& ui, const Cameras& cams) {
  c->carContainer = CarContainer::Instance;  // set when the container wakes; the controller falls back
  c->cameraFollow = cams.follow;
  c->CamFol = cams.follow;
  c->emptyStar = StarSprites().emptyStar;
  c->fullStar = StarSprites().fullStar;
  c->Stars = ui.stars;
  c->EndStars = ui.endStars;
  c->dashboard = ui.dashboard;
  c->controls = ui.controls;
  c->pauseBtn = ui.pauseBtn;
  c->rangeSlider = ui.rangeSlider;
  c->MissionBack = ui.missionBack;
  c->rateUsPanel = ui.rateUs;
  c->roundEndPanel = ui.endPanel;
  c->startRecord = ui.startRecord;
  c->CrashSpeedString = ui.crashSpeed;
  c->CarDeformString = ui.deformation;
  c->ChanceToSurviveString = ui.survival;
  ui.startButton->onClick.AddListener([c] { c->BeginCountDown(); });
  ui.restart->onClick.AddListener([c] { c->Restart(); });
  ui.garage->onClick.AddListener([c] { c->Quit2Garage(); });
  ui.menu->onClick.AddListener([c] { c->Quit2Menu(); });
}

}  // namespace scenes::crashtests
