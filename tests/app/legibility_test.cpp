// Every registered scene in a 1280x720 window, at its start and at the end of its shipped play script:
// each visible text and caption is at least 16 px high and contrasts 4.5:1 with what is drawn behind it,
// read from the pixels, and each button a player can reach shows a caption or an icon. Scenes join by
// being registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/media/Screen.h"
#include "engine/render/Contrast.h"
#include "engine/render/Png.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "scenes/AllScenes.h"

namespace {

using engine::Color;
using engine::render::Pixels;
using engine::render::UiShape;

constexpr int kW = 1280, kH = 720;
constexpr float kMinTextPixels = 16.f;
constexpr float kMinContrast = 4.5f;
constexpr float kStartSeconds = 1.f;
constexpr float kPlayLimitSeconds = 180.f;
// Channels summed: a pixel differing less between the frames with and without texts is no ink.
constexpr int kInkThreshold = 24;

std::vector<std::string> RegisteredScenes() {
  scenes::RegisterAll();
  std::vector<std::string> names;
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
    names.push_back(engine::SceneManager::NameOfBuildIndex(i));
  }
  return names;
}

Color PixelColour(const Pixels& p, int x, int y) {
  std::uint32_t v = p.At(x, y);
  return {static_cast<float>(v >> 24) / 255.f, static_cast<float>((v >> 16) & 0xff) / 255.f,
          static_cast<float>((v >> 8) & 0xff) / 255.f, 1.f};
}

int Difference(const Pixels& a, const Pixels& b, int x, int y) {
  std::uint32_t u = a.At(x, y), v = b.At(x, y);
  int d = 0;
  for (int shift = 8; shift <= 24; shift += 8) d += std::abs(static_cast<int>((u >> shift) & 0xff) - static_cast<int>((v >> shift) & 0xff));
  return d;
}

struct Box {
  int x0, y0, x1, y1;  // pixels from the top-left, x1 and y1 past the end; clipped to the window
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Box Clip(float x0, float y0, float x1, float y1) {
  return {std::max(0, static_cast<int>(std::floor(x0))), std::max(0, static_cast<int>(std::floor(y0))),
          std::min(kW, static_cast<int>(std::ceil(x1))), std::min(kH, static_cast<int>(std::ceil(y1)))};
}

Box BoxOf(const engine::GameObject* g) {
  auto corners = g->GetComponent<engine::RectTransform>()->GetWorldCorners();
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const auto& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return Clip(x0, kH - y1, x1, kH - y0);
}

class Legibility : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Fresh();
    std::string why;
    ASSERT_TRUE(display_.Start(kW, kH, &why)) << why;
    ASSERT_TRUE(window_.Open("legibility", kW, kH, false, &why)) << why;
  }
  void TearDown() override {
    window_.Close();
    engine::Loop::Reset();
  }
  // A fresh run: the clock at zero, an empty store, the seed the shipped scripts are written for.
  static void Fresh() {
    engine::Loop::Reset();
    engine::PlayerPrefs::Use(engine::KeyValueStore::InMemory());
    engine::Random::InitState(12345);
    engine::Screen::SetSize(kW, kH);  // the window's, which a reset forgets
  }

  // Checks the frame as it stands now; `when` names the moment in failures.
  void CheckFrame(const std::string& when) {
    SCOPED_TRACE(GetParam() + " " + when);
    window_.PumpEvents();
    std::vector<UiShape> shapes = engine::render::CollectUi(kW, kH);
    window_.Draw(shapes);
    Pixels with = window_.ReadPixels();
    std::vector<UiShape> untexted;
    for (const UiShape& s : shapes) {
      if (s.kind != UiShape::Kind::Text) untexted.push_back(s);
    }
    window_.Draw(untexted);
    Pixels without = window_.ReadPixels();
    for (const UiShape& s : shapes) {
      if (s.kind == UiShape::Kind::Text) CheckText(s, with, without);
    }
    CheckButtons(with);
    if (::testing::Test::HasFailure()) {
      std::string shot = ::testing::TempDir() + "legibility-" + std::to_string(std::hash<std::string>{}(GetParam())) + ".png";
      std::string why;
      engine::render::WritePng(shot, with, &why);
      ADD_FAILURE() << "frame written to " << shot;
    }
  }

  // Size and contrast of each line by its ink: the pixels that change when the texts are drawn.
  static void CheckText(const UiShape& s, const Pixels& with, const Pixels& without) {
    for (const engine::render::UiTextLine& line : s.lines) {
      Box b = Clip(line.at.x - 2, line.at.y - 2, line.at.x + line.width + 2, line.at.y + s.fontSize + 2);
      if (b.empty() || line.text.find_first_not_of(' ') == std::string::npos) continue;
      SCOPED_TRACE("'" + line.text + "' of " + s.source);
      EXPECT_GE(s.fontSize, kMinTextPixels);
      int top = kH, bottom = -1, best = 0;
      Color ink{};
      for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
          int d = Difference(with, without, x, y);
          if (d <= kInkThreshold) continue;
          top = std::min(top, y), bottom = std::max(bottom, y);
          if (d > best) best = d, ink = PixelColour(with, x, y);
        }
      }
      if (bottom < 0) {
        // Nothing changed: the text is covered, or drawn in the colour of what lies behind it.
        Color behind = PixelColour(without, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        EXPECT_GE(engine::render::ContrastRatio(s.color, behind), kMinContrast) << "the text does not show";
        continue;
      }
      engine::font::Ink expected = engine::font::InkOf(line.text, kMinTextPixels);
      EXPECT_GE(bottom - top + 1, expected.bottom - expected.top - 1.5f) << "drawn smaller than 16 px";
      // Against everything drawn behind its ink, the worst place counts.
      float worst = 21.f;
      for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
          if (Difference(with, without, x, y) > kInkThreshold) {
            worst = std::min(worst, engine::render::ContrastRatio(ink, PixelColour(without, x, y)));
          }
        }
      }
      EXPECT_GE(worst, kMinContrast);
    }
  }

  // A button a tap at its centre reaches shows something that stands out from its plate.
  static void CheckButtons(const Pixels& with) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
      engine::GameObject* g = button->gameObject();
      engine::Graphic* face = g->GetComponent<engine::Graphic>();
      // An invisible touch area shows nothing by design.
      if (!button->IsInteractable() || !face || face->EffectiveAlpha() <= 0.f) continue;
      engine::GameObject* top = engine::UiTest::TopObjectAt(engine::UiTest::CenterOf(g));
      bool reached = false;
      for (const engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent()) reached |= t == g->transform();
      if (!reached) continue;
      SCOPED_TRACE("button " + g->name());
      Box b = BoxOf(g);
      ASSERT_FALSE(b.empty()) << "off screen";
      std::map<std::uint32_t, int> counts;
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) ++counts[with.At(x, y)];
      std::uint32_t plate = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& c) { return a.second < c.second; })->first;
      Color plateColour{static_cast<float>(plate >> 24) / 255.f, static_cast<float>((plate >> 16) & 0xff) / 255.f,
                        static_cast<float>((plate >> 8) & 0xff) / 255.f, 1.f};
      int standsOut = 0;
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) standsOut += engine::render::ContrastRatio(PixelColour(with, x, y), plateColour) >= 3.f;
      EXPECT_GE(standsOut, 40) << "no caption or icon shows";
    }
  }

  engine::render::VirtualDisplay display_;
  engine::render::Window window_;
};

TEST_P(Legibility, TextsReadAndButtonsSayWhatTheyDo) {
  const std::string& scene = GetParam();
  engine::SceneManager::LoadScene(scene);
  engine::Loop::RunFor(kStartSeconds);
  CheckFrame("at the start");

  std::string path = scenes::ShippedPlayScript(scene);
  if (path.empty()) return;
  // Played from its own start, as the runner plays it, with its log expectations.
  Fresh();
  engine::LogCapture captured;
  engine::PlayScript::RegisterCommand("expect-log", 1, [&captured](const engine::PlayScript::Line& l) -> std::string {
    return captured.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
  });
  engine::PlayScript script;
  std::string why;
  ASSERT_TRUE(script.LoadFile(path, &why)) << why;
  engine::SceneManager::LoadScene(scene);
  while (engine::Time::realtimeSinceStartup() < kPlayLimitSeconds && !script.quitRequested() && !script.finished()) {
    engine::PlayScript::BeginFrame();
    script.RunDue(engine::Time::realtimeSinceStartup());
    if (script.quitRequested()) break;
    engine::Loop::StepFrame(1.f / 60);
  }
  // A failed line is the script's own test's business (some wait on worker threads, so a loaded machine
  // can slip them); here what stands at its end must read, whatever it is.
  CheckFrame("at the end of " + path + (script.failures() ? " (" + std::to_string(script.failures()) + " line(s) failed)" : ""));
}

INSTANTIATE_TEST_SUITE_P(Registered, Legibility, ::testing::ValuesIn(RegisteredScenes()), [](const auto& p) {
  std::string name;
  for (char c : p.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
