/*
 * Exercises the small pieces that carry events and state between objects: a bool channel with its
 * views, the enable and disable relays, views that switch objects or colours, and the scene path
 * converter. A channel stores the last value sent and passes it to the views listening on it,
 * which raise a general event plus one for true or for false. Components that read their fields on
 * creation are put on an inactive object, filled in, and then activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/tamselutils/SceneReference.h"
#include "game/foundation/utils/DisableEventRelay.h"
#include "game/foundation/utils/EnableEventRelay.h"
#include "game/foundation/utils/eventsenders/BoolEventSender.h"
#include "game/foundation/view/AbstractSceneObjectViewView.h"
#include "game/foundation/view/ColorSelectableView.h"
#include "tests/support/EngineTest.h"

using Common::Utils::EventSenders::BoolEventSender;
using Common::Utils::EventSenders::BoolEventSenderView;
using engine::GameObject;

namespace {

class EventChannelsTest : public engine::test::EngineTest {
 protected:
  // Filled through references held by the view's listeners, so it must outlive any send on that
  // channel.
  struct Heard {
    std::vector<bool> values;
    int trues = 0, falses = 0;
  };
  // A view on its own object listening to `channel`, recording what it raises.
  BoolEventSenderView* Listen(const std::shared_ptr<BoolEventSender>& channel, Heard& heard) {
    auto* go = GameObject::Create("View");
    go->SetActive(false);  // fields first, then the creation step
    auto* view = go->AddComponent<BoolEventSenderView>();
    view->eventSender = channel;
    view->onGetEvent.Add([&heard](bool v) { heard.values.push_back(v); });
    view->onGetTrueEvent.Add([&heard] { ++heard.trues; });
    view->onGetFalseEvent.Add([&heard] { ++heard.falses; });
    go->SetActive(true);
    return view;
  }
};

TEST_F(EventChannelsTest, SendingFalseReachesEveryViewOnTheChannel) {
  auto channel = std::make_shared<BoolEventSender>();
  // Starting from true makes the later Data() check prove that the sent false was stored.
  channel->data = true;
  Heard a, b;
  Listen(channel, a);
  Listen(channel, b);
  channel->SendEventWithParams(false);
  for (Heard* h : {&a, &b}) {
    // A false raises the value event and the false event, and leaves the true event alone.
    EXPECT_EQ(h->values, std::vector<bool>{false});
    EXPECT_EQ(h->falses, 1);
    EXPECT_EQ(h->trues, 0);
  }
  EXPECT_FALSE(channel->Data());
  channel->SendEvent();  // resends the stored value
  EXPECT_EQ(a.values, (std::vector<bool>{false, false}));
}

TEST_F(EventChannelsTest, ChannelWithoutListenersSendsSafely) {
  BoolEventSender channel;
  channel.SendEvent();
  channel.SendEventWithParams(true);
  // The value is stored even when nobody listens.
  EXPECT_TRUE(channel.Data());
}

TEST_F(EventChannelsTest, DestroyedViewHearsNoMore) {
  auto channel = std::make_shared<BoolEventSender>();
  Heard heard;
  auto* view = Listen(channel, heard);
  engine::Destroy(view->gameObject());
  // The frame lets the destruction take effect before the channel sends again.
  Frames(1);
  channel->SendEventWithParams(true);
  EXPECT_TRUE(heard.values.empty());
}

TEST_F(EventChannelsTest, RelaysFollowEnableAndDisable) {
  auto* go = GameObject::Create("Relays");
  go->SetActive(false);
  auto* on = go->AddComponent<Common::Utils::EnableEventRelay>();
  auto* off = go->AddComponent<DisableEventRelay>();
  int enables = 0, disables = 0;
  on->onEnableEvent.Add([&] { ++enables; });
  off->onDisableEvent.Add([&] { ++disables; });
  go->SetActive(true);
  go->SetActive(false);
  go->SetActive(true);
  off->SetEnabled(false);
  // Two activations give two enables. The disables are one deactivation plus switching off the
  // relay component alone, which leaves its object and the other relay active.
  EXPECT_EQ(enables, 2);
  EXPECT_EQ(disables, 2);
}

// The using line makes SetListStatus callable from the test, which passes the status in directly.
class ListView : public Common::Views::AbstractGameObjectViewView {
 public:
  using AbstractSceneObjectViewView::SetListStatus;

 protected:
  bool statusCondition() const override { return true; }
};

TEST_F(EventChannelsTest, ListViewSwitchesEveryListedObject) {
  auto* view = GameObject::Create("List")->AddComponent<ListView>();
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  view->gameObjects = {a, b};
  view->SetListStatus(false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  view->SetListStatus(true);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
}

TEST_F(EventChannelsTest, ColorViewHandsEachGroupItsColour) {
  auto* view = GameObject::Create("Colours")->AddComponent<Common::Views::ColorSelectableView>();
  view->colorGroups.resize(2);
  std::vector<engine::Color> got;
  for (auto& g : view->colorGroups) {
    g.selectedColor = engine::Color::green();
    g.unselectedColor = engine::Color::gray();
    g.onSelectColorSwitch.Add([&](engine::Color c) { got.push_back(c); });
  }
  view->Select();
  view->Deselect();
  // Two groups and two calls give green, green, gray, gray, so index 1 is the second group's
  // selected colour and index 2 the first group's unselected one. The assert guards the indexing.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[1].g, 1.f);
  EXPECT_EQ(got[2].r, 0.5f);
}

TEST(SceneReferenceTest, ConvertsToTheBareSceneName) {
  // Folders go with either kind of slash and the .scene ending is cut, while a bare name or an
  // empty path passes through unchanged.
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"Assets/Scenes/Levels/1_Select.scene", "1_Select"},
      {"Garage", "Garage"},
      {"", ""},
      {"Scenes\\city.scene", "city"},
      {"Assets/garage 1.scene", "garage 1"},
  };
  for (auto& c : cases) {
    Tamsel::Utils::SceneReference ref(c.path);
    EXPECT_EQ(std::string(ref), c.name) << c.path;
    // The conversion leaves the stored path as it was given.
    EXPECT_EQ(ref.ScenePath(), c.path);
  }
}

}  // namespace
