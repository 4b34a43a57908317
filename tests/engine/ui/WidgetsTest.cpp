#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

struct ShopScreen : Component {
  int buys = 0;
  std::vector<std::string> presses;
  std::string lastInput;
  void Buy() { ++buys; }
  void OnPress(bool down) { presses.push_back(down ? "down" : "up"); }
  void NameChanged() { lastInput = UIInput::current() ? UIInput::current()->gameObject()->name() : "?"; }
};

class WidgetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Methods::Register<ShopScreen>("Buy", &ShopScreen::Buy);
    Methods::Register<ShopScreen>("OnPress", &ShopScreen::OnPress);
    Methods::Register<ShopScreen>("NameChanged", &ShopScreen::NameChanged);
  }
};

TEST_F(WidgetsTest, TapOnTheTopWidgetCallsItsBoundOperationAndPressNotifications) {
  GameObject* screenObj = GameObject::Create("Shop");
  auto* screen = screenObj->AddComponent<ShopScreen>();
  GameObject* btn = GameObject::Create("BuyButton");
  btn->transform()->SetPosition({300, 200, 0});
  auto* sprite = btn->AddComponent<UISprite>();
  sprite->takesTouches = true;
  sprite->depth = 5;
  auto* b = btn->AddComponent<UIButton>();
  b->onClick.push_back({Ref<Component>(screen), "Buy", {}});
  btn->AddComponent<ShopScreen>();  // gets the press notifications by name
  GameObject* under = GameObject::Create("Background");
  under->transform()->SetPosition({300, 200, 0});
  auto* bg = under->AddComponent<UISprite>();
  bg->takesTouches = true;
  bg->depth = 1;

  UICamera::Tap({310, 210});
  EXPECT_EQ(screen->buys, 1);
  EXPECT_EQ(btn->GetComponent<ShopScreen>()->presses, (std::vector<std::string>{"down", "up"}));
  b->SetIsEnabled(false);
  UICamera::Tap({310, 210});
  EXPECT_EQ(screen->buys, 1);
  // A drag is no tap.
  b->SetIsEnabled(true);
  UICamera::Press({300, 200});
  UICamera::Move({340, 200});
  UICamera::Release({340, 200});
  EXPECT_EQ(screen->buys, 1);
}

TEST_F(WidgetsTest, InputReportsWhichInputChanged) {
  auto* screen = GameObject::Create("Screen")->AddComponent<ShopScreen>();
  auto* nick = GameObject::Create("Nick")->AddComponent<UIInput>();
  nick->onChange.push_back({Ref<Component>(screen), "NameChanged", {}});
  nick->characterLimit = 4;
  nick->SetValue("Player");
  EXPECT_EQ(nick->value(), "Play");
  EXPECT_EQ(screen->lastInput, "Nick");
  EXPECT_EQ(UIInput::current(), nullptr);  // only during the call
}

TEST_F(WidgetsTest, ScaleTweenRunsInRealTimeOnceAndSwitchesItselfOff) {
  GameObject* g = GameObject::Create("Popup");
  auto* t = g->AddComponent<TweenScale>();
  t->from = {0.5f, 0.5f, 1};
  t->to = {1, 1, 1};
  t->duration = 0.2f;
  int finished = 0;
  t->onFinished.push_back({{}, {}, [&] { ++finished; }});
  Time::SetTimeScale(0);
  Frames(6);
  EXPECT_NEAR(g->transform()->localScale().x, 0.75f, 1e-3f);
  Frames(7);
  EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.f);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(finished, 1);
  t->ResetToBeginning();
  t->PlayForward();
  EXPECT_FLOAT_EQ(g->transform()->localScale().x, 0.5f);
  EXPECT_TRUE(t->enabled());
}

TEST_F(WidgetsTest, GridPlacesChildrenInLines) {
  GameObject* g = GameObject::Create("Grid");
  auto* grid = g->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  for (int i = 0; i < 3; ++i) GameObject::Create("Item" + std::to_string(i), g->transform());
  grid->Reposition();
  EXPECT_EQ(g->transform()->GetChild(1)->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(g->transform()->GetChild(2)->localPosition(), Vector3(0, -50, 0));
}

}  // namespace engine::test
