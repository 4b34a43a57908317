// A crash test played in the window on a private Xvfb: start, full throttle into the wall, and a screenshot
// after the impact that must show the end panel where its rect transforms put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Png.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

using engine::render::Pixels;

constexpr int kW = 1280, kH = 720;
// The car hits the wall about 13 s in and the end panel opens about 26 s in, once the end camera's slide
// ends; the shot waits well past that so the panel stands.
constexpr float kShotAt = 33.f;
constexpr const char* kPlay =
    "at 0.5 click Canvas/StartScreen/StartButton\n"
    "at 2 expect-scene WallCrashTest\n"
    "at 33 expect-text Canvas/EndPanel/Rating good\n";  // about 140 km/h: two stars of three

// An object's rectangle in screenshot pixels (from the top-left), from its rect transform's screen corners.
struct PixelRect {
  int x0, y0, x1, y1;
};

PixelRect OnScreen(const engine::GameObject* g) {
  auto corners = g->GetComponent<engine::RectTransform>()->GetWorldCorners();
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const auto& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(kH - y1)), static_cast<int>(std::lround(x1)),
          static_cast<int>(std::lround(kH - y0))};
}

// The opaque colour an image is drawn in, as 0xRRGGBBAA.
std::uint32_t DrawnColour(const engine::Image* img) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  engine::Color c = img->color, t = img->tint;
  return byte(c.r * t.r) << 24 | byte(c.g * t.g) << 16 | byte(c.b * t.b) << 8 | 0xffu;
}

class WindowCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Loop::Reset();  // the run's clock starts at zero, as in a fresh process
    std::string why;
    ASSERT_TRUE(display_.Start(kW, kH, &why)) << why;
  }
  // The played scene stays loaded after the run so its layout can be read; clear it before the next test.
  void TearDown() override { engine::Loop::Reset(); }

  engine::render::VirtualDisplay display_;
  crash_test::TempDir dir_;
  std::string shot_ = dir_.File("wallcrashtest.png");
};

TEST_F(WindowCrashTest, ScreenshotAfterTheImpactShowsTheEndPanel) {
  std::string script = dir_.File("play.txt");
  std::ofstream(script) << kPlay;
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions({"--window", "--memory-store", "--scene", "WallCrashTest", "--seed", "1", "--size",
                            std::to_string(kW) + "x" + std::to_string(kH), "--fps", "30", "--seconds", "34",
                            "--script", script, "--screenshot", shot_, "--at", std::to_string(kShotAt)},
                           &o, &error))
      << error;
  std::ostringstream out, err;
  ASSERT_EQ(crashgame::Run(o, out, err), 0) << err.str() << out.str().substr(0, 4000);

  Pixels p;
  std::string why;
  ASSERT_TRUE(engine::render::ReadPng(shot_, &p, &why)) << why;
  ASSERT_EQ(p.width, kW);
  ASSERT_EQ(p.height, kH);

  engine::GameObject* panel = engine::GameObject::Find("Canvas/EndPanel");
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  EXPECT_EQ(engine::GameObject::Find("Canvas/EndPanel/Result")->GetComponent<engine::Text>()->text().rfind("result: ", 0),
            0u);

  // The panel's buttons show their plate above and below the caption, and a caption or icon in a colour
  // that reads on it; full stars are filled in the middle, the empty one only outlined.
  for (const char* name : {"Restart", "Garage", "Menu", "NextTest"}) {
    SCOPED_TRACE(name);
    engine::Transform* t = panel->transform()->Find(name);
    ASSERT_NE(t, nullptr);
    PixelRect r = OnScreen(t->gameObject());
    ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= kW && r.y1 <= kH) << "off screen";
    std::uint32_t colour = DrawnColour(t->gameObject()->GetComponent<engine::Image>());
    const int cx = (r.x0 + r.x1) / 2, h = r.y1 - r.y0;
    EXPECT_EQ(p.At(cx, r.y0 + h / 10), colour);
    EXPECT_EQ(p.At(cx, r.y1 - h / 10), colour);
    int white = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) white += p.At(x, y) == 0xffffffffu;
    EXPECT_GT(white, 50);
  }
  for (auto [name, full] : {std::pair{"EndStar0", true}, {"EndStar1", true}, {"EndStar2", false}}) {
    SCOPED_TRACE(name);
    engine::GameObject* star = panel->transform()->Find(name)->gameObject();
    PixelRect r = OnScreen(star);
    std::uint32_t colour = DrawnColour(star->GetComponent<engine::Image>());
    EXPECT_EQ(p.At((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2) == colour, full);
  }

  // The start button, between the panel's middle buttons, has gone with its screen: the world shows there.
  engine::Transform* start = engine::GameObject::Find("Canvas")->transform()->Find("StartScreen/StartButton");
  ASSERT_NE(start, nullptr);
  PixelRect s = OnScreen(start->gameObject());
  EXPECT_NE(p.At((s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2), DrawnColour(start->gameObject()->GetComponent<engine::Image>()));

  // Not blank: the ground, the wall, the car and the panel make many colours.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < kH; y += 8)
    for (int x = 0; x < kW; x += 8) colours.insert(p.At(x, y));
  EXPECT_GE(colours.size(), 8u);
}

// A camera of higher depth covers the whole view with its own background and world, not only where it has
// something to draw: so the crash tests' car camera hides the end camera under it until it is switched off.
TEST_F(WindowCrashTest, HigherCameraCoversTheLowerOne) {
  auto* low = engine::GameObject::Create("LowCamera")->AddComponent<engine::Camera>();
  low->transform()->SetPosition({0, 0, -6});
  low->backgroundColor = engine::Color(0, 0, 1, 1);
  engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();  // fills the low camera's middle
  auto* high = engine::GameObject::Create("HighCamera")->AddComponent<engine::Camera>();
  high->transform()->SetPosition({0, 0, -6});
  high->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));  // looking away from the wall
  high->backgroundColor = engine::Color(1, 0, 0, 1);
  high->depth = 1;

  engine::render::Window w;
  std::string why;
  ASSERT_TRUE(w.Open("cameras", kW, kH, false, &why)) << why;
  w.PumpEvents();
  engine::Loop::StepFrame(1.f / 30);
  w.Draw();
  Pixels p = w.ReadPixels();
  w.Close();
  EXPECT_EQ(p.At(kW / 2, kH / 2), 0xff0000ffu);  // not the wall
  EXPECT_EQ(p.At(10, 10), 0xff0000ffu);          // not the low camera's background
}

}  // namespace
}  // namespace crashgame
