// The crash-test garage drawn in the window: its windows stack as the player meets them. The shop stands
// over the garage and Back brings the garage back; the settings stand over the garage window.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTest.h"
#include "tests/app/WindowPixels.h"

namespace {

using window_test::ButtonShows;

constexpr const char* kUpgrade = "WindowManager/GarageWindow/CarPanel/Upgrade";
constexpr const char* kShopBack = "WindowManager/ShopWindow/Panel/Back";

class GarageScreens : public window_test::WindowTest {
 protected:
  void Tap(const char* path) {
    ASSERT_TRUE(engine::UiTest::Click(path)) << path;
    engine::Loop::RunFor(1.f);  // past the windows' fades, one closing before the next opens
  }
};

TEST_F(GarageScreens, TheShopReplacesTheGarageWindowUntilBack) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  engine::Loop::RunFor(1.f);
  EXPECT_TRUE(ButtonShows(Draw(), kUpgrade)) << "the garage window does not show";

  Tap("Canvas/TopBar/Shop");
  auto shop = Draw();
  EXPECT_TRUE(ButtonShows(shop, kShopBack)) << "the shop's Back is covered";
  EXPECT_FALSE(ButtonShows(shop, kUpgrade)) << "the garage window shows through the shop";

  Tap(kShopBack);
  auto back = Draw();
  EXPECT_TRUE(ButtonShows(back, kUpgrade)) << "Back did not bring the garage back";
  EXPECT_FALSE(ButtonShows(back, kShopBack));
}

TEST_F(GarageScreens, TheSettingsStandOverTheGarageWindow) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  engine::Loop::RunFor(1.f);
  Tap("Canvas/OpenSettings");
  auto settings = Draw();
  EXPECT_TRUE(ButtonShows(settings, "Canvas/Settings/Window/Close")) << "the settings are covered";
  EXPECT_FALSE(ButtonShows(settings, kUpgrade)) << "the garage window stands over the settings";
}

}  // namespace
