/*
 * Checks how the screen's safe area becomes layout: the manager turns it into anchors from 0 to 1
 * and into insets in canvas units, and the client applies the anchors to its panel. Screen size,
 * safe area and system name are global, so they are set before the manager is first asked, because
 * it keeps its first anchors. The last test covers the vibration calls.
 */
#include <gtest/gtest.h>

#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/orviknotch/NotchClient.h"
#include "game/foundation/orviknotch/NotchManager.h"
#include "game/foundation/orviknotch/Vibration.h"
#include "tests/support/EngineTest.h"

using engine::Screen;
using engine::SystemInfo;
using Orvik::Notch::NotchClient;
using Orvik::Notch::NotchManager;

namespace {

class NotchTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Size and safe area would otherwise carry over from the test before.
    Screen::ResetForTests();
  }
};

TEST_F(NotchTest, ApiLevelIsTheNumberAfterTheFirstDash) {
  // A space before the number is accepted and text after a space is ignored, but digits running
  // into a letter, nothing after the dash, or no dash at all give -1.
  struct Case {
    const char* os;
    int level;
  } cases[] = {
      {"Android OS 8.1.0 / API-27 (OPM1.171019.011)", 27},
      {"Android OS 13 / API-33", 33},
      {"Android OS 8.0 / API- 26", 26},
      {"iOS 17.2", -1},
      {"Linux-", -1},
      {"Android OS / API-2x", -1},
  };
  for (auto& c : cases) EXPECT_EQ(NotchManager::ParseApiLevel(c.os), c.level) << c.os;
}

TEST_F(NotchTest, AnchorsOfTheSafeAreaWithTheTopFactorOnApi26And27) {
  // The area covers y from 10 to 190 of 200, so the bottom is 10 / 200 = 0.05 and the top 190 /
  // 200 = 0.95. API 26 and 27 multiply the top by another 0.95, giving 0.9025.
  struct Case {
    const char* os;
    float top;
  } cases[] = {
      {"Android OS 8.1.0 / API-27 (OPM1)", 190.f * 0.95f / 200.f},
      {"Android OS 8.0.0 / API-26 (OPR6)", 190.f * 0.95f / 200.f},
      {"Android OS 13 / API-33", 0.95f},
      {"iOS 17.2", 0.95f},
  };
  for (auto& c : cases) {
    // The manager remembers its first anchors, so each case needs a new one.
    engine::Loop::Reset();
    Screen::SetSize(100, 200);
    Screen::SetSafeArea({0, 10, 100, 180});
    SystemInfo::SetOperatingSystem(c.os);
    auto [min, max] = NotchManager::Instance()->GetAnchors();
    EXPECT_FLOAT_EQ(min.x, 0.f) << c.os;
    EXPECT_FLOAT_EQ(min.y, 0.05f) << c.os;
    EXPECT_FLOAT_EQ(max.x, 1.f) << c.os;
    EXPECT_FLOAT_EQ(max.y, c.top) << c.os;
  }
}

TEST_F(NotchTest, FullScreenSafeAreaAndTheCache) {
  Screen::SetSize(1080, 2340);
  SystemInfo::SetOperatingSystem("Android OS 8.1.0 / API-27");
  auto* service = NotchManager::Instance();
  auto [min, max] = service->GetAnchors();
  EXPECT_EQ(min, engine::Vector2(0, 0));
  EXPECT_FLOAT_EQ(max.x, 1.f);
  // No safe area is set, so the top would be 1; the API 27 factor alone brings it to 0.95.
  EXPECT_FLOAT_EQ(max.y, 0.95f);
  // A new calculation would put the bottom at 100 / 2340, about 0.043, instead of the remembered
  // 0.
  Screen::SetSafeArea({0, 100, 1080, 2000});
  EXPECT_FLOAT_EQ(service->GetAnchors().first.y, 0.f);  // still the first answer
}

TEST_F(NotchTest, BottomInsetInCanvasUnits) {
  Screen::SetSize(1080, 2340);
  Screen::SetSafeArea({0, 80, 1080, 2260});
  auto* canvas = engine::CreateUiObject("Canvas");
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {540, 960};
  engine::RectOf(canvas)->SetSizeDelta({540, 1170});
  auto* service = NotchManager::Instance();
  service->canvasScaler = scaler;
  // The canvas is half the screen's pixels (540 / 1080), so the 80 pixel bottom inset becomes 40.
  // The area ends at 80 + 2260 = 2340, the top of the screen, which leaves no upper inset.
  EXPECT_FLOAT_EQ(service->GetDownOffset(), 40.f);
  EXPECT_FLOAT_EQ(service->GetUpOffset(), 0.f);
  EXPECT_FLOAT_EQ(service->GetLeftOffset(), 0.f);
}

// A missing scaler is answered with 0 and a log entry, so callers still get a usable number.
TEST_F(NotchTest, InsetsWithoutACanvasScalerAreZeroAndReported) {
  EXPECT_EQ(NotchManager::Instance()->GetDownOffset(), 0.f);
  EXPECT_TRUE(log.Contains("[NotchManager]"));
}

class NotchClientTest : public NotchTest {
 protected:
  // A stretched panel over a 1000 x 2000 root, with one child that must keep its height.
  void Build(bool ignoreRight) {
    Screen::SetSize(1000, 2000);
    // Spans x 20 to 960 of 1000 and y 100 to 1900 of 2000, which gives the anchors 0.02, 0.96,
    // 0.05 and 0.95 expected in the tests below.
    Screen::SetSafeArea({20, 100, 940, 1800});
    auto* root = engine::CreateUiObject("Root");
    engine::RectOf(root)->SetSizeDelta({1000, 2000});
    auto* panelObject = engine::CreateUiObject("Panel", root->transform());
    panelObject->SetActive(false);
    panel = engine::RectOf(panelObject);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    auto* childObject = engine::CreateUiObject("Banner", panelObject->transform());
    child = engine::RectOf(childObject);
    // Both children hang from the panel's top edge, so lowering that edge moves them unless the
    // client puts them back.
    child->SetAnchors({0.5f, 1}, {0.5f, 1});
    other = engine::RectOf(engine::CreateUiObject("Other", panelObject->transform()));
    other->SetAnchors({0.5f, 1}, {0.5f, 1});
    client = panelObject->AddComponent<NotchClient>();
    client->isIgnoreRight = ignoreRight;
    // Only this child is listed; the other one serves as the comparison.
    client->ignoredObjects = {child};
    panelObject->SetActive(true);
  }
  engine::RectTransform *panel = nullptr, *child = nullptr, *other = nullptr;
  NotchClient* client = nullptr;
};

TEST_F(NotchClientTest, PanelTakesTheSafeAnchorsWithTheRightEdgeKeptAtTheScreen) {
  Build(true);
  Frames(1);
  EXPECT_FLOAT_EQ(panel->anchorMin().x, 0.02f);
  EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.05f);
  // The safe area alone would give 0.96 here; isIgnoreRight holds the edge at 1.
  EXPECT_FLOAT_EQ(panel->anchorMax().x, 1.f);
  EXPECT_FLOAT_EQ(panel->anchorMax().y, 0.95f);
}

TEST_F(NotchClientTest, WithoutIgnoreRightThePanelFollowsTheRightEdgeAndChildrenKeepTheirHeight) {
  Build(false);
  // Read before the first frame, because that is when the client moves the panel.
  const float before = child->transform()->position().y;
  const float otherBefore = other->transform()->position().y;
  Frames(1);
  EXPECT_NE(other->transform()->position().y, otherBefore);  // a child not listed moves with the panel
  EXPECT_FLOAT_EQ(panel->anchorMax().x, 0.96f);
  EXPECT_EQ(child->transform()->parent(), panel->transform());
  EXPECT_EQ(child->transform()->position().y, before);
}

TEST_F(NotchTest, VibrationReachesThePlatform) {
  Vibration::Vibrate();
  Vibration::Vibrate(int64_t{200});
  EXPECT_EQ(engine::Handheld::vibrations(), 2);
  EXPECT_TRUE(Vibration::HasVibrator());
  EXPECT_FALSE(Orvik::Vibrate::VibrationIOS::HasVibrator());
}

}  // namespace
