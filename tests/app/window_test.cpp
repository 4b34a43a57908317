/*
 * Runs the game in this process with command-line arguments and checks what comes out: the pixels
 * of a PNG screenshot, the exit code and the text printed. The picture tests start a virtual
 * display, let Shot add the window and screenshot options to their own, and read the file back. A
 * scene registered here puts a panel at known pixels, so its place and colour can be checked with
 * and without a scripted key press. The last group takes DISPLAY away and checks when a run goes
 * on headless and when it refuses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/crashgame/Runner.h"
#include "tests/app/InProcessRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

using engine::render::Pixels;

constexpr int kW = 640, kH = 360;
constexpr const char* kPanelScene = "WindowTestPanel";
// The panel's image: 120 x 80 pixels, lower-left corner 40 px from the left and bottom.
constexpr int kPanelX = 40, kPanelY = 40, kPanelW = 120, kPanelH = 80;
// Pixels are compared as 0xRRGGBBAA: opaque blue is 00 00 ff ff, opaque yellow ff ff 00 ff.
constexpr std::uint32_t kBlue = 0x0000ffffu, kYellow = 0xffff00ffu;

Result RunWith(const std::vector<std::string>& args) { return RunInProcess(args); }

// The panel turns yellow on a press of space: a play script's key reaches the scene in the window.
class SpaceTurnsYellow : public engine::Component {
 public:
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) GetComponent<engine::Image>()->color = engine::Color(1, 1, 0, 1);
  }
};

// The scene lives in this process's registry, so `--scene` finds it only because the run happens
// in the same process.
void RegisterPanelScene() {
  engine::SceneManager::Register(kPanelScene, [](engine::Scene&) {
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color(0.2f, 0.2f, 0.2f, 1);
    auto* canvas = engine::CreateUiObject("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::CreateUiObject("Panel", canvas->transform());
    auto* r = panel->GetComponent<engine::RectTransform>();
    // With both anchors and the pivot at (0, 0), the position is the offset of the panel's
    // lower-left corner from the canvas's, and the size delta is its whole size. It spans x 40 to
    // 160 and, from the bottom, y 40 to 120.
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({kPanelX, kPanelY});
    r->SetSizeDelta({kPanelW, kPanelH});
    panel->AddComponent<engine::Image>()->color = engine::Color(0, 0, 1, 1);
    panel->AddComponent<SpaceTurnsYellow>();
  });
}

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // The run needs a display to open its window on, and a fatal failure here keeps the test body
    // from running.
    ASSERT_TRUE(display_.Start(kW, kH, &why)) << why;
  }
  // The caller gives the scene and a `--seconds` later than `at`, since a run that ends before its
  // screenshot fails. The checks are EXPECT because a fatal assertion cannot stand in a function
  // that returns a value.
  Pixels Shot(const std::vector<std::string>& extra, float at) {
    std::vector<std::string> args = {"--window", "--memory-store", "--size", std::to_string(kW) + "x" + std::to_string(kH),
                                     "--fps", "30", "--screenshot", shot_, "--at", std::to_string(at)};
    args.insert(args.end(), extra.begin(), extra.end());
    Result r = RunWith(args);
    EXPECT_EQ(r.code, 0) << r.err;
    Pixels p;
    std::string why;
    EXPECT_TRUE(engine::render::ReadPng(shot_, &p, &why)) << why;
    return p;
  }

  engine::render::VirtualDisplay display_;
  crash_test::TempDir dir_;
  std::string shot_ = dir_.File("shot.png");
};

TEST_F(WindowRun, DemoSceneShowsInTheScreenshot) {
  Pixels p = Shot({"--scene", "Demo", "--seconds", "1"}, 0.5f);
  ASSERT_EQ(p.width, kW);
  ASSERT_EQ(p.height, kH);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < kH; y += 4)
    for (int x = 0; x < kW; x += 4) colours.insert(p.At(x, y));
  EXPECT_GE(colours.size(), 4u);                 // background and lit faces, not a blank frame
  EXPECT_NE(p.At(kW / 2, kH / 2), p.At(5, 5));   // something stands in the middle
}

struct PanelCase {
  const char* name;
  const char* script;  // empty: none
  std::uint32_t colour;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class WindowPanel : public WindowRun, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(WindowPanel, CanvasImageShowsWhereItsRectTransformPlacesIt) {
  RegisterPanelScene();
  // The scripted key comes at 0.5 s, the shot at 1 s and the end at 1.5 s, so at 30 frames a
  // second the new colour has about 15 frames to reach the screen.
  std::vector<std::string> args = {"--scene", kPanelScene, "--seconds", "1.5"};
  if (*GetParam().script) {
    std::string script = dir_.File("play.txt");
    std::ofstream(script) << GetParam().script;
    args.insert(args.end(), {"--script", script});
  }
  Pixels p = Shot(args, 1.f);
  // Inside the panel (image rows from the top), and just outside it.
  EXPECT_EQ(p.At(kPanelX + 5, kH - kPanelY - 5), GetParam().colour);
  // The panel covers rows 240 to 319 from the top. The inner points are (45, 315) and (155, 245),
  // 5 px in from opposite corners; the outer ones are (165, 315) and (45, 235), 5 px past the
  // right and top edges.
  EXPECT_EQ(p.At(kPanelX + kPanelW - 5, kH - kPanelY - kPanelH + 5), GetParam().colour);
  EXPECT_NE(p.At(kPanelX + kPanelW + 5, kH - kPanelY - 5), GetParam().colour);
  EXPECT_NE(p.At(kPanelX + 5, kH - kPanelY - kPanelH - 5), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WindowPanel,
                         ::testing::Values(PanelCase{"Untouched", "", kBlue},
                                           PanelCase{"SpacePressedByScript", "at 0.5 key space\n", kYellow}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WindowRun, ScreenshotAfterTheEndIsAFailure) {
  // The run lasts half a second and the shot is due at two, so no picture can be taken and the run
  // must say so.
  Result r = RunWith({"--window", "--memory-store", "--fps", "30", "--seconds", "0.5", "--screenshot", shot_, "--at", "2"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("ended before the screenshot"), std::string::npos) << r.err;
}

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> args;
  int code;
  const char* part;  // in the output (code 0) or the error
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }

class WithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(WithoutDisplay, PlaysHeadlessOrSaysWhy) {
  // Without this, a desktop session's own display would let the window cases succeed.
  unsetenv("DISPLAY");
  const NoDisplayCase& c = GetParam();
  Result r = RunWith(c.args);
  EXPECT_EQ(r.code, c.code) << r.err;
  const std::string& text = c.code == 0 ? r.out : r.err;
  EXPECT_NE(text.find(c.part), std::string::npos) << text;
}

// A plain run falls back to headless play, but `--window` or a screenshot insists on a window and
// gives code 1. Option values that cannot be used give code 2.
INSTANTIATE_TEST_SUITE_P(
    Options, WithoutDisplay,
    ::testing::Values(
        NoDisplayCase{"AutoPlaysHeadless", {"--memory-store", "--scene", "Demo", "--seconds", "0.5"}, 0, "launch 1"},
        NoDisplayCase{"WindowInsisted", {"--window", "--memory-store"}, 1, "no window: DISPLAY is not set"},
        NoDisplayCase{"ScreenshotNeedsAWindow", {"--memory-store", "--screenshot", "x.png"}, 1, "no window"},
        NoDisplayCase{"ScreenshotHeadless", {"--headless", "--screenshot", "x.png"}, 1, "needs the window"},
        NoDisplayCase{"BadSize", {"--size", "12x9000"}, 2, "bad --size"},
        NoDisplayCase{"BadAt", {"--at", "-1"}, 2, "bad --at"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace crashgame
