// The drawing's glyphs advance as the layout measured them: ImGui's atlas of the same font agrees.
#include <gtest/gtest.h>

#include <imgui.h>

#include <cfloat>

#include "engine/ui/Font.h"

namespace engine::render {
namespace {

TEST(DrawnTextMetrics, ImGuiAdvancesMatchTheLayoutsWidths) {
  ASSERT_TRUE(font::Available());
  ImGuiContext* ctx = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  ImFont* f = io.Fonts->AddFontFromFileTTF(font::File().c_str(), 32.f, nullptr, io.Fonts->GetGlyphRangesCyrillic());
  ASSERT_NE(f, nullptr);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);  // builds the atlas
  for (const char* text : {"result: 141/200km/h", "Next test", "WWW iii", "Гараж"}) {
    for (float px : {16.f, 27.f, 56.f}) {
      float drawn = f->CalcTextSizeA(px, FLT_MAX, 0.f, text).x;
      EXPECT_NEAR(drawn, font::LineWidth(text, px), 1.f) << text << " at " << px;
    }
  }
  ImGui::DestroyContext(ctx);
}

}  // namespace
}  // namespace engine::render
