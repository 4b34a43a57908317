// Every crash test drawn in the window as the player meets it: the start screen shows the car and an
// uncovered start button, and the end panel shows only once the impact has happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "scenes/AllScenes.h"
#include "tests/app/WindowPixels.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::render::Pixels;

using window_test::ButtonShows;
using window_test::kH;
using window_test::kW;

const char* const kScenes[] = {"WallCrashTest",      "ManyWallsCrashTest",  "GlassWallCrashTest", "HeadOnCarCrashTest",
                               "RampCrashTest",      "SideImpactCrashTest", "HeadOnCrashTest",    "SideImpact2CarsCrashTest"};

class CrashTestScreens : public window_test::WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CrashTestScreens, StartScreenShowsTheCarAndEndPanelOnlyAfterTheImpact) {
  ASSERT_TRUE(engine::SceneManager::LoadScene(GetParam()));
  Frames(90);
  Pixels start = Draw();
  EXPECT_TRUE(ButtonShows(start, "Canvas/StartScreen/StartButton")) << "the start button is covered";
  EXPECT_FALSE(ButtonShows(start, "Canvas/EndPanel/NextTest")) << "the end panel stands over the start screen";

  // The view's camera stands off the car and sees it: the car's middle is on screen, drawn in more than
  // one colour around it (not a flat screen from inside the car, nor the bare ground).
  auto cams = engine::Camera::allCameras();
  ASSERT_FALSE(cams.empty());
  engine::Camera* view = cams.back();
  engine::Transform* car = CarContainer::Instance->HeldCar()->transform();
  EXPECT_GT((view->transform()->position() - car->position()).magnitude(), 4.f) << "the camera is in the car";
  engine::Vector3 s = view->WorldToScreenPoint(car->position());
  ASSERT_GT(s.z, 0.f) << "the car is behind the camera";
  int cx = static_cast<int>(s.x), cy = kH - static_cast<int>(s.y);
  ASSERT_TRUE(cx > 40 && cx < kW - 40 && cy > 40 && cy < kH - 40) << "the car is off screen at " << cx << "," << cy;
  std::set<std::uint32_t> around;
  for (int y = cy - 40; y <= cy + 40; y += 4)
    for (int x = cx - 40; x <= cx + 40; x += 4) around.insert(start.At(x, y));
  EXPECT_GE(around.size(), 3u) << "no car drawn where it stands";

  ASSERT_TRUE(engine::UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return CrashTestLevel::Current() == CrashTestPhase::Drive; }, 10.f));
  Frames(60);
  EXPECT_FALSE(ButtonShows(Draw(), "Canvas/EndPanel/NextTest")) << "the end panel shows during the drive";
  ASSERT_TRUE(engine::Loop::RunUntil([] { return CrashTestLevel::Current() == CrashTestPhase::EndPanel; }, 120.f));
  Frames(5);
  EXPECT_TRUE(ButtonShows(Draw(), "Canvas/EndPanel/NextTest")) << "no end panel after the impact";
}

INSTANTIATE_TEST_SUITE_P(EightTests, CrashTestScreens, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
