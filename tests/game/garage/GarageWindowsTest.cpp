// The garage's windows: the shop's Back returns where the player was, and every return to the garage
// window starts on the car panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/foundation/userinterfacemanager/core/Window.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "game/garage/crashgarage/GarageCarSelectPanel.h"
#include "game/garage/crashgarage/MenuWidgets.h"
#include "game/garage/crashgarage/SubPanels.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using Manager = UserInterfaceManager::Management::UserInterfaceManager;

// Builds a config whose prefab root is named after the id, so "Shop" opens an object called
// "ShopWindow". Top() reports that object name, which is how the tests tell one window from
// another.
std::shared_ptr<WindowConfig> Config(const std::string& id) {
  auto config = std::make_shared<WindowConfig>(id);
  config->id = id;
  config->window = std::make_shared<engine::Prefab>(id + "Window", [](GameObject& root) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<Window>();
  });
  return config;
}

// Starts a window manager and an OrderWindowHandler that has the garage as its start window, then
// runs one frame. The four configs are members, so they exist before SetUp hands one of them over.
class GarageWindows : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    windows = GameObject::Create("WindowManager")->AddComponent<Manager>();
    GameObject::Create("Order")->AddComponent<OrderWindowHandler>()->startWindowConfig = garage;
    Frames(1);
  }
  std::string Top() const {
    Window* w = windows->ActiveWindow();
    return w ? w->gameObject()->name() : std::string();
  }
  // Returns the fixture's own shared config, not a copy, so the object opened here is the same one
  // a button or panel holds. An id outside the four gives null, so the ids in kBackCases must
  // match them exactly.
  std::shared_ptr<WindowConfig> Named(const std::string& id) const {
    for (const auto& c : {garage, map, congratulation, shop}) {
      if (c->id == id) return c;
    }
    return nullptr;
  }

  Manager* windows = nullptr;
  std::shared_ptr<WindowConfig> garage = Config("Garage"), map = Config("Map"),
                                congratulation = Config("Congratulation"), shop = Config("Shop");
};

// One row of the Back test: windows opened in list order, where true closes the window before and
// false stacks on top of it.
struct BackCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> opened;  // window id, closing the one before
  const char* top;                                   // the window on top after Back
};
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class ShopBack : public GarageWindows, public ::testing::WithParamInterface<BackCase> {};

// Opened with false, the shop lies over the garage, and Back just uncovers it. Opened with true,
// nothing lies beneath, so Back has to open a window: Map, if that was the one replaced, since it
// is in the button's configs. Congratulation is not in them, so the default, Garage, opens
// instead.
TEST_P(ShopBack, ClosesTheShopOverAWindowOrReopensTheOneItReplaced) {
  const BackCase& c = GetParam();
  for (const auto& [id, closePrevious] : c.opened) windows->OpenWindow(Named(id), closePrevious);
  ASSERT_EQ(Top(), "ShopWindow");
  GameObject* g = GameObject::Create("Back");
  g->AddComponent<engine::Image>();
  auto* button = g->AddComponent<engine::Button>();
  auto* back = g->AddComponent<SmartShopBackButton>();
  back->configs = {garage, map};
  back->defaultOpenWindow = garage;
  // Pressed with no frame in between, so the back component must already be listening to the
  // button when AddComponent returns. The Button is therefore added before it.
  button->onClick.Invoke();
  EXPECT_EQ(Top(), std::string(c.top) + "Window");
  // The name on top would not show a shop left open underneath; the count does.
  EXPECT_EQ(windows->CurrentOpenedWindowsCount(), 1) << "the shop is closed";
}

const BackCase kBackCases[] = {
    {"OverTheGarageClosesTheShop", {{"Garage", true}, {"Shop", false}}, "Garage"},
    {"AloneReopensTheRememberedWindow", {{"Garage", true}, {"Map", true}, {"Shop", true}}, "Map"},
    {"AloneAfterAWindowOutsideItsListOpensTheDefault", {{"Garage", true}, {"Congratulation", true}, {"Shop", true}}, "Garage"},
};
// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ShopBack, ::testing::ValuesIn(kBackCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GarageWindows, OpeningTheGarageWindowClosesComingSoonAndTheUpgradePage) {
  auto* panel = GameObject::Create("CarPanel")->AddComponent<GarageCarSelectPanel>();
  panel->garagePanelConfig = garage;
  GameObject* comingSoon = GameObject::Create("ComingSoon");
  panel->comingSoonPanel = comingSoon;
  GameObject* page = GameObject::Create("UpgradePage");
  auto* view = GameObject::Create("UpgradeView")->AddComponent<SubPanelView>();
  view->gameObjects.emplace_back(page);
  std::vector<bool> carPanelShown;
  // The event carries the opposite of the page's state: false as the page opens, true as it
  // closes. Listening starts before OpenPannel so that the first false is recorded too.
  view->pannelStatusCahngedInverse.Add([&](bool shown) { carPanelShown.push_back(shown); });
  view->OpenPannel();
  panel->upgradePannelView = view;

  // Stacked on top without closing anything, the map must not trigger the reset; the panel reacts
  // to its garagePanelConfig alone.
  windows->OpenWindow(map, false);
  EXPECT_TRUE(comingSoon->activeSelf()) << "another window leaves the garage as it is";
  EXPECT_TRUE(page->activeSelf());

  windows->OpenWindow(garage, true);
  EXPECT_FALSE(comingSoon->activeSelf());
  EXPECT_FALSE(page->activeSelf());
  EXPECT_FALSE(view->panelStatusGetter);
  // The exact list also shows that the close was announced once, not repeated.
  EXPECT_EQ(carPanelShown, (std::vector<bool>{false, true})) << "the car panel is back";

  // Gone with its object, the panel no longer listens.
  engine::Destroy(panel->gameObject());
  Frames(1);
  // The earlier opening switched this object off, so it is switched on by hand. A panel still
  // listening would switch it off again when the garage opens below.
  comingSoon->SetActive(true);
  windows->CloseLastWindow();
  windows->OpenWindow(garage, true);
  EXPECT_TRUE(comingSoon->activeSelf());
}

}  // namespace
