#include "engine/ui/EventSystem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTest.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {

class EventSystemTest : public UiTestBase {};

TEST_F(EventSystemTest, HigherSortOrderCanvasTakesTheTapWhateverTheCreationOrder) {
  int front = 0, back = 0;
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", 1);
  MakeButton("Front", top->transform(), {0, 0}, &front);
  MakeButton("Back", bottom->transform(), {0, 0}, &back);
  EXPECT_TRUE(UiTest::Click("Top/Front"));
  EXPECT_FALSE(UiTest::Click("Bottom/Back"));  // the same spot: the top canvas is hit
  EXPECT_EQ(front, 2);
  EXPECT_EQ(back, 0);
  top->SetSortingOrder(0);
  EXPECT_TRUE(UiTest::Click("Bottom/Back"));
  EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, CanvasGroupsGateRaycastsAndInteraction) {
  int front = 0, back = 0;
  Canvas* c = MakeCanvas("Canvas", 0);
  MakeButton("Back", c->transform(), {0, 0}, &back);
  GameObject* overlay = Panel("Overlay", c->transform());  // a later sibling draws on top
  MakeButton("Front", overlay->transform(), {0, 0}, &front);
  auto* group = overlay->AddComponent<CanvasGroup>();

  struct Case {
    bool blocks, interactable;
    int front, back;
  };
  for (Case k : {Case{true, true, 1, 0}, Case{true, false, 0, 0}, Case{false, true, 0, 1}}) {
    front = back = 0;
    group->blocksRaycasts = k.blocks;
    group->interactable = k.interactable;
    UiTest::Tap({500, 250});
    EXPECT_EQ(front, k.front) << k.blocks << k.interactable;
    EXPECT_EQ(back, k.back) << k.blocks << k.interactable;
  }
  // A child group that ignores its parents is not vetoed by them.
  group->interactable = false;
  group->blocksRaycasts = true;
  auto* own = GameObject::Find("Canvas/Overlay/Front")->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  front = 0;
  UiTest::Tap({500, 250});
  EXPECT_EQ(front, 1);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(own->gameObject()), 1.f);
}

TEST_F(EventSystemTest, NonRaycastImagesAndInactiveObjectsLetTapsThrough) {
  int clicks = 0;
  Canvas* c = MakeCanvas("Canvas", 0);
  MakeButton("Button", c->transform(), {0, 0}, &clicks);
  GameObject* cover = Panel("Cover", c->transform());
  cover->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(UiTest::Click("Canvas/Button"));
  cover->GetComponent<Image>()->raycastTarget = true;
  EXPECT_FALSE(UiTest::Click("Canvas/Button"));
  cover->SetActive(false);
  EXPECT_TRUE(UiTest::Click("Canvas/Button"));
  EXPECT_EQ(clicks, 2);
}

struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string> log;
  Vector2 dragDelta;
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnBeginDrag(PointerEventData& e) override { log.push_back("begin@" + std::to_string(int(e.pressPosition.x))); }
  void OnDrag(PointerEventData& e) override {
    dragDelta += e.delta;
    if (log.back() != "drag") log.push_back("drag");
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

TEST_F(EventSystemTest, PressDragAndReleaseReachTheHandlerInOrder) {
  Canvas* c = MakeCanvas("Canvas", 0);
  GameObject* pad = Panel("Pad", c->transform());
  auto* rec = pad->AddComponent<Recorder>();
  // Hit on a child image: events bubble up to the first handler above it.
  GameObject* knob = CreateUiObject("Knob", pad->transform());
  knob->AddComponent<Image>();
  UiTest::Tap({500, 250});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click"}));
  rec->log.clear();
  UiTest::Drag({500, 250}, {600, 230}, 4);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin@500", "drag", "up", "click", "end"}));
  EXPECT_EQ(rec->dragDelta, Vector2(100, -20));
  // Leaving the pad.
  rec->log.clear();
  EventSystem::PointerMove({-10, -10});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"exit"}));
}

TEST_F(EventSystemTest, ClickByPathReportsAMissingObject) {
  EXPECT_FALSE(UiTest::Click("Canvas/Nowhere"));
  EXPECT_TRUE(log.Contains("[UiTest] no active object at 'Canvas/Nowhere'"));
}

}  // namespace engine::test
