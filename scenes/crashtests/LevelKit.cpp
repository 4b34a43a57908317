/*
 * Assembles the part the crash tests have in common and hands it back as a Level, which a scene's
 * builder then adjusts and wires to its controller. The helpers read that Level, so BuildLevel has
 * to run first.
 */
#include "scenes/crashtests/LevelKit.h"

#include "engine/physics/Rigidbody.h"
#include "game/crashtests/LaneKeeper.h"
#include "game/vehicle/dummy/Character.h"
#include "game/vehicle/dummy/CarManeken.h"

namespace scenes::crashtests {

Level BuildLevel() {
  Level level;
  Ground();
  level.car = Car(kCarModel, {0, 1.f, 0}, 0.f, true);
  level.cams = MakeCameras(level.car);
  LoaderAndContainer(level.car);
  level.ui = MakeLevelCanvas();
  // The steering and brake controls exist only once the canvas is made, so the keeper gets them
  // here and not when the car is built.
  if (auto* keeper = level.car->GetComponent<LaneKeeper>()) keeper->player = level.ui.driving;
  return level;
}

void PlaceEndCamera(const Level& level, engine::Vector3 at, float slideSpeed) {
  level.cams.endCamera->transform()->SetPosition(at);
  level.cams.camSlide->SlideSpeed = slideSpeed;
}

// Gives null when the car has no seat component, the seat has no dummy to eject, or that dummy has
// no hips.
engine::Transform* DummyHips(const Level& level) {
  auto* seat = level.car->GetComponent<CarManeken>();
  Character* dummy = seat ? seat->EjectManeken.get() : nullptr;
  return dummy && dummy->hips ? dummy->hips->transform() : nullptr;
}

void FrameWreckAndDummy(const Level& level, bool slideFollowsCar) {
  // With the flag set the extra subject is the dummy's hips, possibly null; otherwise it is the
  // car.
  level.cams.camSlide->framing.alsoFrame = slideFollowsCar ? DummyHips(level) : level.car->transform();
}

void WireHud(CrashTestLevel& c, const Level& level) {
  const LevelCanvas& ui = level.ui;
  c.dashboard = ui.dashboard;
  c.controls = ui.controls;
  c.pauseBtn = ui.pauseBtn;
  c.rangeSlider = ui.rangeSlider;
}

void WireScreens(LevelEndScreens& c, const Level& level) {
  const LevelCanvas& ui = level.ui;
  c.roundEndPanel = ui.endPanel;
  c.rateUsPanel = ui.rateUs;
  c.startRecord = ui.startRecord;
  c.CrashSpeedString = ui.crashSpeed;
  c.CarDeformString = ui.deformation;
  c.ChanceToSurviveString = ui.survival;
  c.emptyStar = StarSprites().emptyStar;
  c.fullStar = StarSprites().fullStar;
  c.Stars = ui.stars;
  c.EndStars = ui.endStars;
}

}  // namespace scenes::crashtests
