#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTest.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {

class ControlsTest : public UiTestBase {};

TEST_F(ControlsTest, ButtonListenerBoundToItsOwnerGoesWithIt) {
  auto* b = CreateUiObject("B")->AddComponent<Button>();
  GameObject* screen = GameObject::Create("Screen");
  int owned = 0, free = 0;
  b->onClick.AddListener(screen, [&] { ++owned; });
  b->onClick.AddListener([&] { ++free; });
  b->onClick.Invoke();
  Destroy(screen);
  b->onClick.Invoke();
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(free, 2);
  EXPECT_EQ(b->onClick.listenerCount(), 1);
}

TEST_F(ControlsTest, SliderClampsRoundsAndReportsOnlyChanges) {
  auto* s = CreateUiObject("S")->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s->SetMinValue(0);
  s->SetMaxValue(100);
  struct Case {
    bool whole;
    float in, out;
  };
  for (Case k : {Case{false, 150, 100}, Case{false, -5, 0}, Case{false, 42.5f, 42.5f}, Case{true, 42.6f, 43},
                 Case{true, 43.2f, 43}}) {
    s->SetWholeNumbers(k.whole);
    s->SetValue(k.in);
    EXPECT_FLOAT_EQ(s->value(), k.out) << k.in;
  }
  EXPECT_EQ(seen, (std::vector<float>{100, 0, 42.5f, 43}));  // 43.2 rounds to the same value: no report
  s->SetValueWithoutNotify(10);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.1f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAlongItsRectangle) {
  Canvas* c = MakeCanvas("Canvas", 0);
  GameObject* g = Panel("Slider", c->transform());
  auto* s = g->AddComponent<Slider>();
  s->SetMaxValue(10);
  UiTest::Drag({100, 250}, {750, 250}, 3);
  EXPECT_FLOAT_EQ(s->value(), 7.5f);
}

TEST_F(ControlsTest, InputFieldReportsCodeAndTypedChangesAndEndOfEdit) {
  auto* f = CreateUiObject("F")->AddComponent<InputField>();
  std::vector<std::string> changes, ends;
  f->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  f->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
  f->SetText("abc");
  f->SetText("abc");  // unchanged: no report
  f->SetTextWithoutNotify("");
  f->Type("x");  // not focused: ignored
  f->ActivateInputField();
  f->characterLimit = 3;
  f->Type("Жук!");
  f->Backspace();
  f->Submit();
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "Жук", "Жу"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Жу"}));
  EXPECT_FALSE(f->isFocused());
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  GameObject* root = CreateUiObject("Root");
  auto* group = root->AddComponent<ToggleGroup>();
  auto* a = CreateUiObject("A", root->transform())->AddComponent<Toggle>();
  auto* b = CreateUiObject("B", root->transform())->AddComponent<Toggle>();
  b->SetIsOnWithoutNotify(false);
  a->SetGroup(group);
  b->SetGroup(group);
  std::vector<std::string> log;
  a->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
  b->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());
  b->SetIsOn(false);  // the only one on stays on
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b1", "b1"}));
  group->allowSwitchOff = true;
  b->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace engine::test
