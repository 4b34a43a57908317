#pragma once
// The level kit: one call builds what every crash-test level has (ground, the player's car at the start,
// its cameras, the loader and car container, the level canvas), and one Wire step binds that canvas to
// the level's controller by the parts it has (HUD groups, start and end screens, buttons). A level scene
// is then a short list of what stands where:
//
//   Level level = BuildLevel();
//   Block("Wall", {0, 3, kWallZ}, {20, 6, 4}, "wall");
//   Wire(Controller<HeadOnWallCrashTestGameController>(), level);
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarCamera.h"
#include "game/crashtests/ui/CameraSlides.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/crashtests/level/LevelButtons.h"
#include "game/crashtests/level/LevelEndScreens.h"
#include "scenes/crashtests/CrashTestKit.h"

namespace scenes::crashtests {

struct Level {
  CarPhysicsController* car = nullptr;
  Cameras cams;
  LevelCanvas ui;
};

// Ground, the player's car at the origin, cameras, loader, car container and the level canvas.
Level BuildLevel();

// A "GameController" object with a controller of type C on it.
template <class C>
C* Controller() {
  return engine::GameObject::Create("GameController")->AddComponent<C>();
}

// Where the end camera waits for the impact (it slides on from there along the depth axis) and how fast
// it slides, in metres per second of game time.
void PlaceEndCamera(const Level& level, engine::Vector3 at, float slideSpeed);
// The body of the dummy the player's car throws.
engine::Transform* DummyHips(const Level& level);
// The end camera frames the wreck with the thrown dummy it slides to; a test whose slide follows the car
// frames the dummy with it instead.
void FrameWreckAndDummy(const Level& level, bool slideFollowsCar = false);
void WireHud(CrashTestLevel& c, const Level& level);
void WireScreens(LevelEndScreens& c, const Level& level);

// Binds the level canvas to whichever parts the controller has; returns the controller.
template <class C>
C* Wire(C* c, const Level& level) {
  if constexpr (std::is_base_of_v<CrashTestLevel, C>) WireHud(*c, level);
  // Parts only some controllers have, by their field names.
  if constexpr (requires { c->MissionBack; }) c->MissionBack = level.ui.missionBack;
  if constexpr (requires { c->CarCanvas; }) c->CarCanvas = level.ui.controls;
  if constexpr (requires { c->CarCamera; }) c->CarCamera = level.cams.carCamera->gameObject();
  if constexpr (requires { c->cameraFollow; }) c->cameraFollow = level.cams.follow;
  if constexpr (requires { c->CamFol; }) c->CamFol = level.cams.follow;
  if constexpr (std::is_base_of_v<LevelEndScreens, C>) WireScreens(*c, level);
  if constexpr (std::is_base_of_v<LevelButtons, C>) {
    OnClick(level.ui.startButton, c, [](C& t) { t.StartPressed(); });
    OnClick(level.ui.restart, c, [](C& t) { t.Restart(); });
    OnClick(level.ui.garage, c, [](C& t) { t.Quit2Garage(); });
    OnClick(level.ui.menu, c, [](C& t) { t.Quit2Menu(); });
    // The top-left back button: the way back to the garage.
    OnClick(level.ui.missionBack->GetComponent<engine::Button>(), c, [](C& t) { t.Quit2Garage(); });
  }
  return c;
}

}  // namespace scenes::crashtests
