/*
 * A test built on the fixture calls Draw for a copy of the frame and hands that copy to
 * ButtonShows, which looks the button up in the live scene. The pixels and the scene must
 * therefore belong to the same moment, with no step in between. Colours are compared as packed
 * numbers, red in the top byte and 0xff in the lowest.
 */
#pragma once
// A 1280x720 window over a fresh engine with every scene registered, and what its tests read from the
// drawn pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace window_test {

constexpr int kW = 1280, kH = 720;

// Each channel is clamped to 0..1 before rounding, so 0.5 under a white tint gives 127.5 and packs
// as 128. Alpha is fixed at 0xff, so the result matches an opaque plate.
inline std::uint32_t DrawnColour(const engine::Image* img) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  engine::Color c = img->color, t = img->tint;
  return byte(c.r * t.r) << 24 | byte(c.g * t.g) << 16 | byte(c.b * t.b) << 8 | 0xffu;
}

// True when the button's own plate shows above and below its caption or icon: nothing covers it.
inline bool ButtonShows(const engine::render::Pixels& p, const char* path) {
  engine::GameObject* g = engine::GameObject::Find(path);
  if (!g) return false;
  auto c = g->GetComponent<engine::RectTransform>()->GetWorldCorners();
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const auto& v : c) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  int cx = static_cast<int>(std::lround((x0 + x1) / 2));
  // World y grows upwards and pixel rows grow downwards: a plate from y 100 to 160 covers rows 560
  // to 620 and is sampled at 566 and 614.
  int top = kH - static_cast<int>(std::lround(y1)), bottom = kH - static_cast<int>(std::lround(y0));
  int h = bottom - top;
  std::uint32_t plate = DrawnColour(g->GetComponent<engine::Image>());
  return p.At(cx, top + h / 10) == plate && p.At(cx, bottom - h / 10) == plate;
}

class WindowTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    ASSERT_TRUE(display_.Start(kW, kH, &why)) << why;
    ASSERT_TRUE(window_.Open("window test", kW, kH, false, &why)) << why;
    scenes::RegisterAll();
  }
  void TearDown() override {
    window_.Close();
    EngineTest::TearDown();
  }
  engine::render::Pixels Draw() {
    window_.PumpEvents();
    engine::Canvas::ForceUpdateCanvases();
    window_.Draw();
    return window_.ReadPixels();
  }
  engine::render::VirtualDisplay display_;
  engine::render::Window window_;
};

}  // namespace window_test
