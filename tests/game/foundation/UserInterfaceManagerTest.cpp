/*
 * Exercises a window manager that creates windows from config templates, keeps them pooled by id
 * and tracks the open ones on a stack with rising sort orders. A first opening appears at once,
 * while reopening a pooled window and closing one go through a fade that marks the manager busy;
 * requests made in that time are dropped, not queued. Completion is seen through the static open
 * and close events, which the fixture records as lists of ids. Buttons, status views and the
 * guarded open helper are tested on top of the same manager, and the fade component is tested
 * alone at the end.
 */
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/userinterfacemanager/animations/CanvasGroupWindowAnimation.h"
#include "game/foundation/userinterfacemanager/extentions/UserInerfaceManagerExtentions.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using UserInterfaceManager::Extentions::ButtonAction;
using UserInterfaceManager::Extentions::ButtonOpenWindow;
using UserInterfaceManager::Extentions::UserInerfaceManagerExtentions;
using UserInterfaceManager::Extentions::WindowStatusView;
using Manager = UserInterfaceManager::Management::UserInterfaceManager;

namespace {

// Builds the window in code when the prefab is instantiated, so the speed is captured by value and
// outlives this call. Window is added last, when the canvas, group and fade on the same object
// already exist.
std::shared_ptr<const engine::Prefab> WindowTemplate(const std::string& name, float openSpeed = 0.2f) {
  return std::make_shared<engine::Prefab>(name, [openSpeed](GameObject& root) {
    engine::RectOf(&root);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<CanvasGroupWindowAnimation>()->openSpeed = openSpeed;
    root.AddComponent<Window>();
  });
}

// The id is the key for PooledWindow and the value sent with the events; the object itself is
// named after it, as in "Shop" and "ShopWindow".
std::shared_ptr<WindowConfig> Config(const std::string& id, float openSpeed = 0.2f) {
  auto c = std::make_shared<WindowConfig>(id);
  c->id = id;
  c->window = WindowTemplate(id + "Window", openSpeed);
  return c;
}

class UserInterfaceManagerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = GameObject::Create("UI")->AddComponent<Manager>();
    // The events are static and the lambdas capture the fixture, so the returned ids are kept and
    // TearDown removes both listeners before the fixture is destroyed.
    openedId = Manager::onOpenWindow().Add([this](std::string id) { opened.push_back(id); });
    closedId = Manager::onClosedWindow().Add([this](std::string id) { closed.push_back(id); });
  }
  void TearDown() override {
    Manager::onOpenWindow().Remove(openedId);
    Manager::onClosedWindow().Remove(closedId);
    EngineTest::TearDown();
  }
  int openedId = 0, closedId = 0;
  static float AlphaOf(Window* w) { return w->GetComponent<engine::CanvasGroup>()->alpha(); }
  static int OrderOf(Window* w) { return w->currentCanvas->ownSortingOrder(); }
  // Opens a first time and closes again, leaving the window pooled and faded out.
  void OpenAndClose(const std::shared_ptr<WindowConfig>& c) {
    manager->OpenWindow(c, false);
    manager->CloseLastWindow();
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return !manager->isBusy() && !closed.empty(); }, 2.f));
  }

  Manager* manager = nullptr;
  std::shared_ptr<WindowConfig> shop = Config("Shop"), garage = Config("Garage");
  std::vector<std::string> opened, closed;
};

TEST_F(UserInterfaceManagerTest, SortOrdersRiseFrom101AndFallOnClose) {
  manager->OpenWindow(shop, false);
  manager->OpenWindow(garage, false);
  EXPECT_EQ(OrderOf(manager->PooledWindow("Shop")), 101);
  // Orders count up from a base of 100, so the second window lies one above the first.
  EXPECT_EQ(OrderOf(manager->PooledWindow("Garage")), 102);
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 2);
  EXPECT_EQ(manager->ActiveWindow(), manager->PooledWindow("Garage"));
  EXPECT_EQ(opened, (std::vector<std::string>{"Shop", "Garage"}));
  manager->CloseLastWindow();
  // The order drops as soon as the close is requested; the closed event arrives later, when the
  // fade ends.
  EXPECT_EQ(manager->windowSortOrder, 101);
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return !closed.empty(); }, 2.f));
  EXPECT_EQ(closed, std::vector<std::string>{"Garage"});
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 1);
  EXPECT_EQ(AlphaOf(manager->PooledWindow("Garage")), 0.f);
  EXPECT_EQ(manager->PooledWindow("Garage")->gameObject()->name(), "GarageWindow");
  // Closing does not destroy the window: it stays under the manager, transparent and ready for
  // reuse.
  EXPECT_EQ(manager->PooledWindow("Garage")->transform()->parent(), manager->transform());
}

TEST_F(UserInterfaceManagerTest, OpeningAWindowAlreadyOnTheStackDoesNothing) {
  manager->OpenWindow(shop, false);
  manager->OpenWindow(garage, false);
  opened.clear();
  // Asking to close the previous window as well makes no difference: the garage must stay open
  // too.
  manager->OpenWindow(shop, true);  // below the top
  // Half a second, longer than the 0.2 s fade, so a wrongly started close would have been
  // announced by now.
  Frames(30);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 2);
}

TEST_F(UserInterfaceManagerTest, FirstOpeningWaitsForTheCloseThenShowsWithoutAFade) {
  manager->OpenWindow(shop, false);
  opened.clear();
  manager->OpenWindow(garage, true);
  EXPECT_TRUE(opened.empty());  // the close of the shop fades first
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return !opened.empty(); }, 2.f));
  EXPECT_EQ(closed, std::vector<std::string>{"Shop"});
  EXPECT_EQ(opened, std::vector<std::string>{"Garage"});
  // Full opacity at the moment of the announcement shows that a newly created window skips the
  // fade.
  EXPECT_EQ(AlphaOf(manager->PooledWindow("Garage")), 1.f);
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 1);
}

TEST_F(UserInterfaceManagerTest, ReopeningFadesInAndAnnouncesAtTheEnd) {
  OpenAndClose(shop);
  opened.clear();
  const float start = engine::Time::realtimeSinceStartup();
  manager->OpenWindow(shop, false);
  EXPECT_TRUE(manager->isBusy());
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 0);  // pushed when the fade ends
  std::vector<float> alphas;
  Window* w = manager->PooledWindow("Shop");
  // Samples the opacity once per frame until the opening is announced; the 2 s limit keeps a lost
  // event from hanging the test.
  while (opened.empty() && engine::Time::realtimeSinceStartup() - start < 2.f) {
    Frames(1);
    alphas.push_back(AlphaOf(w));
  }
  ASSERT_EQ(opened, std::vector<std::string>{"Shop"});
  EXPECT_GE(engine::Time::realtimeSinceStartup() - start, 0.2f);
  EXPECT_EQ(alphas.front(), 0.f);
  EXPECT_EQ(AlphaOf(w), 1.f);
  // Rising samples from 0 to 1 rule out a jump back during the fade.
  EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
  auto* group = w->GetComponent<engine::CanvasGroup>();
  EXPECT_TRUE(group->interactable && group->blocksRaycasts);
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 1);
  EXPECT_EQ(OrderOf(w), 101);
}

TEST_F(UserInterfaceManagerTest, RequestsDuringAFadeAreDroppedUntilTheDeadline) {
  OpenAndClose(shop);
  // A first opening has no fade, so the manager is free again for the next request.
  manager->OpenWindow(garage, false);  // spawned, on the stack
  closed.clear();
  opened.clear();
  manager->OpenWindow(shop, false);  // fades in for 0.2 s
  manager->CloseLastWindow();        // dropped: busy
  // Three frames are 0.05 s, well inside the 0.2 s fade.
  Frames(3);
  manager->OpenWindow(Config("Map"), false);  // within the fade's time: dropped
  EXPECT_EQ(manager->PooledWindow("Map"), nullptr);
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return !opened.empty(); }, 2.f));
  // Gives a request that had been queued instead of dropped time to show up.
  Frames(10);
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(manager->CurrentOpenedWindowsCount(), 2);
  // Later the same kind of request is carried out.
  manager->OpenWindow(Config("Map"), false);
  // A first opening creates its window at once, so being pooled is enough proof that the request
  // went through.
  EXPECT_NE(manager->PooledWindow("Map"), nullptr);
}

TEST_F(UserInterfaceManagerTest, AnOpenAfterTheDeadlineClearsALeftBusyFlagUnlessGameTimeStandsStill) {
  // The deadline is kept in game time. At scale 1 the 0.5 s run passes the 0.2 s fade and the next
  // open clears the flag; at scale 0 the deadline is not reached, so the open is dropped and no
  // garage window exists.
  for (float scale : {1.f, 0.f}) {
    engine::Loop::Reset();
    manager = GameObject::Create("UI")->AddComponent<Manager>();
    closed.clear();
    OpenAndClose(shop);
    // Set after the helper, which needs running time for its own close to be carried through.
    engine::Time::SetTimeScale(scale);
    manager->OpenWindow(shop, false);
    // The window's fade is stopped by removing its animation; the flag stays set.
    engine::Destroy(manager->PooledWindow("Shop")->windowAnimation.get());
    engine::Loop::RunFor(0.5f);
    EXPECT_TRUE(manager->isBusy());
    manager->OpenWindow(garage, false);
    EXPECT_EQ(manager->PooledWindow("Garage") != nullptr, scale > 0.f) << "time scale " << scale;
  }
}

TEST_F(UserInterfaceManagerTest, ClosingAnEmptyStackDoesNothing) {
  manager->CloseLastWindow();
  Frames(20);
  EXPECT_TRUE(closed.empty());
  EXPECT_FALSE(manager->isBusy());
  // The order stays at its base and does not slip to 99.
  EXPECT_EQ(manager->windowSortOrder, 100);
}

TEST_F(UserInterfaceManagerTest, PlatformDependentDescriptionPicksItsTemplate) {
  struct Case {
    const char* platform;
    const char* shown;
  } cases[] = {{"Android", "AndroidShop"}, {"IPhonePlayer", "OtherShop"}};
  for (auto& c : cases) {
    // Both cases use the id "Shop", so each needs a new manager with an empty pool; otherwise the
    // first platform's window would be found again.
    engine::Loop::Reset();
    engine::Application::SetPlatform(c.platform);
    auto* m = GameObject::Create("UI")->AddComponent<Manager>();
    auto config = std::make_shared<PlatformDependentWindowConfig>("Shop");
    config->id = "Shop";
    config->window = WindowTemplate("AndroidShop");
    config->alternativeWindow = WindowTemplate("OtherShop");
    m->OpenWindow(config, false);
    ASSERT_NE(m->PooledWindow("Shop"), nullptr) << c.platform;
    // The root object takes its template's name, which tells the two templates apart.
    EXPECT_EQ(m->PooledWindow("Shop")->gameObject()->name(), c.shown);
  }
}

TEST_F(UserInterfaceManagerTest, StartWindowOpensWhenTheManagerIsCreated) {
  engine::SceneManager::Register("Menu", [this](engine::Scene&) {
    auto* m = GameObject::Create("UI")->AddComponent<Manager>();
    // Assigned after the component is added and still honoured, so the manager reads it later, by
    // the frame run below.
    m->startWindow = shop;
  });
  // The reference turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<Manager> before = manager;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
  Frames(1);
  ASSERT_NE(Manager::Instance(), nullptr);
  // The manager of the earlier scene is gone (its memory may hold the new one, so no address test).
  EXPECT_FALSE(before);
  EXPECT_EQ(Manager::Instance()->gameObject()->scene()->name(), "Menu");
  EXPECT_EQ(Manager::Instance()->CurrentOpenedWindowsCount(), 1);
  EXPECT_EQ(opened, std::vector<std::string>{"Shop"});
}

TEST_F(UserInterfaceManagerTest, ASceneLoadDuringAFadeLeavesNothingBehind) {
  OpenAndClose(shop);
  manager->OpenWindow(shop, false);
  engine::SceneManager::Register("Next", [](engine::Scene&) {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
  // Far longer than the fade, so a completion surviving the scene change would add a second
  // opening.
  engine::Loop::RunFor(1.f);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(opened.size() == 1u);  // only the first opening was announced
}

TEST_F(UserInterfaceManagerTest, GuardedOpenReportsWhatIsMissing) {
  // The three guards are met in turn: no config, a config without a window template, and no
  // manager. Each has its own message, and none of the calls may open anything.
  UserInerfaceManagerExtentions::OpenWindow(nullptr, true);
  EXPECT_TRUE(log.Contains("missing WindowConfig!"));
  auto empty = std::make_shared<WindowConfig>("Empty");
  UserInerfaceManagerExtentions::OpenWindow(empty, true);
  EXPECT_TRUE(log.Contains("No window to open!"));
  engine::Destroy(manager->gameObject());
  Frames(1);
  UserInerfaceManagerExtentions::OpenWindow(shop, true);
  EXPECT_TRUE(log.Contains("UserInterfaceManager not set to an instance!"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(UserInterfaceManagerTest, ButtonsStatusViewsAndTheLastClosedWindow) {
  auto* openButton = engine::CreateUiObject("OpenShop");
  // Inactive while its fields are set, so the config is in place before the component becomes
  // active.
  openButton->SetActive(false);
  auto* b = openButton->AddComponent<ButtonOpenWindow>();
  b->windowConfig = shop;
  b->needClosePrevious = false;
  openButton->SetActive(true);
  auto* closeButton = engine::CreateUiObject("Close")->AddComponent<ButtonOpenWindow>();
  closeButton->action = ButtonAction::CloseWindow;

  auto* statusObject = GameObject::Create("ShopStatus");
  statusObject->SetActive(false);
  auto* status = statusObject->AddComponent<WindowStatusView>();
  status->windowConfg = shop;
  std::vector<std::string> states;
  status->onOpenPanel.AddListener([&] { states.push_back("open"); });
  status->onClosePanel.AddListener([&] { states.push_back("closed"); });
  statusObject->SetActive(true);

  auto* orderObject = GameObject::Create("Order");
  auto* order = orderObject->AddComponent<OrderWindowHandler>();
  auto start = std::make_shared<WindowConfig>("MainMenuConfig");
  // This config gets no id in the test; the expected value is the name passed to its constructor.
  order->startWindowConfig = start;
  Frames(1);
  EXPECT_EQ(OrderWindowHandler::LasWindow, "MainMenuConfig");

  b->button->Press();
  manager->OpenWindow(garage, false);
  closeButton->button->Press();
  // The second press has to wait for the first close, since a request during the fade would be
  // dropped.
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return !closed.empty(); }, 2.f));
  closeButton->button->Press();
  ASSERT_TRUE(engine::Loop::RunUntil([&] { return closed.size() == 2; }, 2.f));
  // The closing of the garage above the shop does not report the shop as open a second time.
  EXPECT_EQ(states, (std::vector<std::string>{"open", "closed", "closed"}));
  EXPECT_EQ(OrderWindowHandler::LasWindow, "Shop");
}

// Two ways to have nothing to animate: at speed 0.2 the opacity already is 1, at speed 0 it starts
// at 0.5 with no time to fade. Both must call the completion inside OpenWindow, before any frame.
TEST(CanvasGroupWindowAnimationTest, FadeToTheCurrentOpacityOrWithNoTimeEndsAtOnce) {
  engine::Loop::Reset();
  for (float speed : {0.2f, 0.f}) {
    auto* go = GameObject::Create("W");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* fade = go->AddComponent<CanvasGroupWindowAnimation>();
    fade->openSpeed = speed;
    group->SetAlpha(speed > 0 ? 1.f : 0.5f);
    // Switched off beforehand to show that the shortcut restores input as well as opacity.
    group->blocksRaycasts = false;
    int done = 0;
    fade->OpenWindow([&] { ++done; });
    EXPECT_EQ(done, 1) << speed;
    EXPECT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->blocksRaycasts && group->interactable);
    EXPECT_FALSE(fade->isAnimationRunning());
  }
  engine::Loop::Reset();
}

TEST(CanvasGroupWindowAnimationTest, ALaterRequestDuringAFadeOnlyReplacesTheCompletion) {
  engine::Loop::Reset();
  auto* go = GameObject::Create("W");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* fade = go->AddComponent<CanvasGroupWindowAnimation>();
  int first = 0, second = 0;
  fade->CloseWindow([&] { ++first; });
  // Six frames are 0.1 s; the check after them makes sure the close has begun before the open is
  // requested.
  for (int i = 0; i < 6; ++i) engine::Loop::StepFrame(1.f / 60);
  ASSERT_LT(group->alpha(), 1.f);
  fade->OpenWindow([&] { ++second; });  // the close goes on, and calls this one at its end
  engine::Loop::RunFor(0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The fade keeps its first direction, so the open's completion runs on a window that ends
  // transparent and without input.
  EXPECT_EQ(group->alpha(), 0.f);
  EXPECT_FALSE(group->interactable || group->blocksRaycasts);
  engine::Loop::Reset();
}

}  // namespace
