/*
 * Drives toggle handlers through one shared group and checks both the on state and the reports
 * that reach OnValueChanged. The fixture builds the group, and Add registers handlers in call
 * order, which matters because ties between two on handlers are settled by that order. Tests clear
 * the recorded reports after set-up, so that what they compare comes from the click or call under
 * test and not from initialisation.
 */
#include "game/foundation/tamselutils/ui/ToggleButtonHandlerGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/EngineTest.h"

using Tamsel::Utils::UI::AbstractToggleButtonHandler;
using Tamsel::Utils::UI::ToggleButtonHandlerGroup;

namespace {

class RecordingToggle : public AbstractToggleButtonHandler {
 public:
  std::vector<bool> reports;

 protected:
  void OnValueChanged(bool status) override { reports.push_back(status); }
};

class ToggleButtonHandlerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    group = engine::GameObject::Create("Group")->AddComponent<ToggleButtonHandlerGroup>();
  }
  // A handler saved with `on`, in the group, initialised as its button view does when it starts.
  RecordingToggle& Add(bool on) {
    // Handlers are held by pointer, so growing the vector leaves references from earlier calls
    // valid.
    auto& t = *handlers.emplace_back(std::make_unique<RecordingToggle>());
    t.isOn = on;
    t.toggleButtonHandlerGroup = group;
    // Runs last, since registering already uses the saved state and the group.
    t.Initialize();
    return t;
  }
  ToggleButtonHandlerGroup* group = nullptr;
  std::vector<std::unique_ptr<RecordingToggle>> handlers;
};

TEST_F(ToggleButtonHandlerTest, FirstHandlerOfAGroupSavedOffIsSwitchedOnAndReportsTwice) {
  auto& a = Add(false);
  EXPECT_TRUE(a.isOn);
  // The handler is saved off, yet both reports say true: they carry the state the group forced.
  EXPECT_EQ(a.reports, (std::vector<bool>{true, true}));
}

TEST_F(ToggleButtonHandlerTest, ClickingTheOnlyOnHandlerKeepsItOn) {
  auto& a = Add(true);
  auto& b = Add(false);
  a.reports.clear();
  a.OnButtonClickedHandler();
  EXPECT_TRUE(a.isOn);
  EXPECT_FALSE(b.isOn);
  // The click leaves the value at on but still produces one report.
  EXPECT_EQ(a.reports, std::vector<bool>{true});
}

TEST_F(ToggleButtonHandlerTest, ClickingAnotherHandlerMovesTheSelection) {
  auto& a = Add(true);
  auto& b = Add(false);
  a.reports.clear();
  b.reports.clear();
  b.OnButtonClickedHandler();
  EXPECT_TRUE(b.isOn);
  EXPECT_FALSE(a.isOn);
  EXPECT_EQ(a.reports, std::vector<bool>{false});
  EXPECT_EQ(b.reports, std::vector<bool>{true});
}

TEST_F(ToggleButtonHandlerTest, TwoSavedOnLaterRegisteredWinsThenFirstRegisteredWinsOnReenable) {
  auto& a = Add(true);
  auto& b = Add(true);
  EXPECT_FALSE(a.isOn);
  EXPECT_TRUE(b.isOn);
  // The first true comes from a's own start, the false from b joining while also on.
  EXPECT_EQ(a.reports, (std::vector<bool>{true, false}));
  a.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(b.isOn);
  // Both on while the group is off, then the group comes back.
  group->gameObject()->SetActive(false);
  // With the group inactive nothing switches a off, which gives the two-on state that re-enabling
  // must settle.
  b.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(a.isOn && b.isOn);
  group->gameObject()->SetActive(true);
  EXPECT_TRUE(a.isOn);
  EXPECT_FALSE(b.isOn);
}

TEST_F(ToggleButtonHandlerTest, WithoutNotifyChangesStateWithoutReports) {
  auto& a = Add(true);
  auto& b = Add(false);
  a.reports.clear();
  b.reports.clear();
  b.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(b.isOn);
  EXPECT_FALSE(a.isOn);
  EXPECT_TRUE(a.reports.empty());
  EXPECT_TRUE(b.reports.empty());
}

TEST_F(ToggleButtonHandlerTest, AllowSwitchOffLetsTheLastHandlerGoOff) {
  group->SetAllowSwitchOff(true);
  auto& a = Add(true);
  a.OnButtonClickedHandler();
  EXPECT_FALSE(a.isOn);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
}

TEST_F(ToggleButtonHandlerTest, DisposedHandlerSwitchedOnAgainIsRefusedByTheGroup) {
  auto& a = Add(true);
  auto& b = Add(false);
  b.Dispose();
  // Disposing b takes it out of the group, which is why switching it on afterwards throws.
  EXPECT_EQ(group->toggles.size(), 1u);
  try {
    b.SetIsOn(true);
    FAIL() << "expected the group to refuse";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("is not part of ToggleGroup Group"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(a.isOn);
}

TEST_F(ToggleButtonHandlerTest, DisposingTheOnHandlerSwitchesTheNextOne) {
  auto& a = Add(true);
  auto& b = Add(false);
  a.Dispose();
  // No click is needed: the group moves the selection as a leaves.
  EXPECT_TRUE(b.isOn);
}

}  // namespace
