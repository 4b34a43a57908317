/*
 * Presses buttons and flips toggles from code and checks what the components attached to them pass
 * on. The views use the control on their own object, so a test reaches it through either the
 * component or the object. Small handler and view classes record their calls in vectors, from
 * which order and values are read. Some tests also destroy a component and check that it is no
 * longer called or listed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/media/Device.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/tamselutils/ui/ButtonView.h"
#include "game/foundation/tamselutils/ui/ToggleButtonHandlerGroup.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/foundation/utils/eventsenders/AbstractButtonEventSender.h"
#include "game/foundation/utils/ui/OpenUrlButton.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

class ButtonViewsTest : public engine::test::EngineTest {};

// Writes its id to a list shared with the other handlers of the same test, so one vector shows the
// order across them. The list is held by reference and has to outlive the handler.
class CountingHandler : public Tamsel::Utils::UI::AbstractButtonHandler {
 public:
  explicit CountingHandler(std::vector<int>& order, int id) : order_(order), id_(id) {}
  void OnButtonClickedHandler() override { order_.push_back(id_); }

 private:
  std::vector<int>& order_;
  int id_;
};

class ReportingToggle : public Tamsel::Utils::UI::AbstractToggleButtonHandler {
 public:
  std::vector<bool> reports;

 protected:
  void OnValueChanged(bool status) override { reports.push_back(status); }
};

TEST_F(ButtonViewsTest, ButtonEventSenderSendsItsValueToEveryListeningView) {
  auto channel = std::make_shared<Common::Utils::EventSenders::BoolEventSender>();
  channel->data = true;
  auto* go = engine::CreateUiObject("Send");
  // Inactive while the two fields are set, so the sender does not start without them.
  go->SetActive(false);
  auto* sender = go->AddComponent<Common::Utils::EventSenders::BoolButtonEventSender>();
  // The opposite of the channel's starting value, so the checks below can tell a sent value from
  // the old one.
  sender->dataToSend = false;
  sender->eventSender = channel;
  go->SetActive(true);
  std::vector<bool> heard;
  channel->onSendEvent.Add([&](bool v) { heard.push_back(v); });
  // No button was added by hand; the sender comes with one on its object.
  sender->button->Press();
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(channel->Data());
  // Gone with its object: later clicks of the button reach nothing.
  engine::Destroy(sender);
  Frames(1);
  go->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ButtonViewsTest, ButtonViewRunsHandlersInOrderAndInitialisesAndDisposesToggles) {
  std::vector<int> order;
  auto* groupObject = GameObject::Create("Group");
  auto* group = groupObject->AddComponent<Tamsel::Utils::UI::ToggleButtonHandlerGroup>();
  auto* go = engine::CreateUiObject("Button");
  go->AddComponent<engine::Button>();
  auto* view = go->AddComponent<Tamsel::Utils::UI::ButtonView>();
  view->_buttonHandlers.push_back(std::make_unique<CountingHandler>(order, 1));
  auto toggle = std::make_unique<ReportingToggle>();
  // Ownership passes to the view below, so t may be used only until the view is destroyed.
  ReportingToggle* t = toggle.get();
  t->toggleButtonHandlerGroup = group;
  view->_buttonHandlers.push_back(std::move(toggle));
  view->_buttonHandlers.push_back(std::make_unique<CountingHandler>(order, 2));
  Frames(1);
  EXPECT_TRUE(t->isOn);  // the only toggle of a group that needs one on
  EXPECT_EQ(group->toggles.size(), 1u);
  view->button->Press();
  // The press also reaches the toggle between the two. It must not break the run, and it must not
  // go off, since its group needs one on.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(t->isOn);
  engine::Destroy(go);
  Frames(1);
  // Destroying the button's object has to take the toggle out of the group, which would otherwise
  // keep an entry for a freed handler.
  EXPECT_TRUE(group->toggles.empty());
}

TEST_F(ButtonViewsTest, ButtonViewWithoutAButtonReportsAndSwitchesOff) {
  auto* view = GameObject::Create("Bare")->AddComponent<Tamsel::Utils::UI::ButtonView>();
  // No frame has run yet, so the check for the button is made as soon as the component is added.
  EXPECT_TRUE(log.Contains("Missing Button!"));
  EXPECT_FALSE(view->enabled());
}

TEST_F(ButtonViewsTest, UrlButtonsOpenTheirAddressAndAnEmptyOneNothing) {
  auto* empty = engine::CreateUiObject("Empty")->AddComponent<Common::Utils::UI::OpenUrlButton>();
  empty->button->Press();
  EXPECT_TRUE(engine::AppInfo::openedUrls().empty());
  auto* go = engine::CreateUiObject("Url");
  go->SetActive(false);
  auto* link = go->AddComponent<Common::Utils::UI::OpenUrlButton>();
  link->url = "https://crashgame.example/news";
  go->SetActive(true);
  link->button->Press();
  auto* privacy = engine::CreateUiObject("Privacy")->AddComponent<Common::Utils::UI::OpenPrivacyUrlButton>();
  privacy->button->Press();
  // ASSERT rather than EXPECT, as the lines after it index both entries.
  ASSERT_EQ(engine::AppInfo::openedUrls().size(), 2u);
  EXPECT_EQ(engine::AppInfo::openedUrls()[0], "https://crashgame.example/news");
  EXPECT_EQ(engine::AppInfo::openedUrls()[1], BuildSettings::PrivacyPolicyUrl());
}

TEST_F(ButtonViewsTest, KillProcForcesAFatalCrashInDeveloperBuildsOnly) {
  GameObject::Create("Kill")->AddComponent<KillProc>()->Kill();
  // The build decides which half is checked: no crash on record for players, exactly one for
  // developers. The forced crash is recorded in a list here, so the test can go on and read it.
  if (!BuildSettings::DevTools()) {
    EXPECT_TRUE(engine::AppInfo::forcedCrashes().empty());
    return;
  }
  ASSERT_EQ(engine::AppInfo::forcedCrashes().size(), 1u);
  EXPECT_EQ(engine::AppInfo::forcedCrashes()[0], KillProc::kFatalErrorCategory);
}

}  // namespace

namespace {

class MuteToggleView : public Common::Utils::UI::AbstractToggleView {
 public:
  std::vector<bool> got;

 protected:
  void OnToggleValueChanged(bool on) override { got.push_back(on); }
};

TEST_F(ButtonViewsTest, ToggleAndTextViewsUseTheControlsOnTheirObject) {
  auto* go = engine::CreateUiObject("Mute");
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* view = go->AddComponent<MuteToggleView>();
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
  EXPECT_EQ(view->got, (std::vector<bool>{false, true}));
  engine::Destroy(view);
  Frames(1);
  toggle->SetIsOn(false);
  // The toggle outlives the view, so a listener left behind would call into a destroyed object on
  // the next change.
  EXPECT_EQ(toggle->onValueChanged.listenerCount(), 0);

  auto* label = engine::CreateUiObject("Label");
  auto* text = label->AddComponent<engine::Text>();
  // The view is handed no reference; it writes to the Text on its own object.
  label->AddComponent<Common::Utils::UI::SimpleTextView>()->UpdateView("Level 3");
  EXPECT_EQ(text->text(), "Level 3");
}

}  // namespace
