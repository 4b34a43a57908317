// The foundation components driven like a finger through the canvas UI's pointer routing.
#include <gtest/gtest.h>

#include "engine/core/Methods.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/foundation/utils/adjustablewindow/AdjustableWindow.h"
#include "game/foundation/utils/devconsole/ButtonOpenSecure.h"
#include "game/foundation/utils/devconsole/DevConsole.h"
#include "game/foundation/utils/devconsole/SecurePasswordForDevConsole.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;

namespace {

// Gives each test a fresh canvas on a screen of known size, so pointer positions can be written as
// plain pixels.
class FoundationUiFlowTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(1000, 800);
    // Pointer state is shared by the whole process, so it is cleared before a test starts
    // pressing.
    engine::EventSystem::ResetPointers();
    canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
  }
  GameObject* canvas = nullptr;
};

TEST_F(FoundationUiFlowTest, DraggingTheInsideOfAWindowMovesIt) {
  auto* go = engine::CreateUiObject("Window", canvas->transform());
  go->SetActive(false);
  go->AddComponent<engine::Image>();
  auto* rect = engine::RectOf(go);
  // With stretched anchors the offsets count from the canvas corners: the window spans (100, 100)
  // to (1000 - 500, 800 - 300) = (500, 500), and the press at (300, 300) lands in its middle.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({100, 100});
  rect->SetOffsetMax({-500, -300});
  go->AddComponent<Common::Utils::AdjustableWindow::AdjustableWindow>();
  go->SetActive(true);
  Frames(1);
  engine::UiTest::Drag({300, 300}, {200, 350});
  // The pointer moves by (-100, +50) and both offsets shift by just that: 100 - 100 = 0 and 100 +
  // 50 = 150 here, -600 and -250 below. Equal shifts keep the window's size.
  EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 150));
  EXPECT_EQ(rect->offsetMax(), engine::Vector2(-600, -250));
}

TEST_F(FoundationUiFlowTest, FiveTapsAndTheCodeOpenTheConsole) {
  // The field's persistent listener further down names its handler by this string, so the method
  // is registered under the same one.
  engine::Methods::Register<Common::Utils::DevConsole::SecurePasswordForDevConsole>(
      "OnChangeValue", &Common::Utils::DevConsole::SecurePasswordForDevConsole::OnChangeValue);
  auto* consoleObject = engine::CreateUiObject("Console", canvas->transform());
  auto* consoleGroup = consoleObject->AddComponent<engine::CanvasGroup>();
  auto* console = consoleObject->AddComponent<Common::Utils::DevConsole::DevConsole>();
  console->canvasGroup = consoleGroup;

  auto* panelObject = engine::CreateUiObject("Password", canvas->transform());
  // Kept inactive until its field and group are assigned, so the panel does not wake up with empty
  // references.
  panelObject->SetActive(false);
  auto* panelGroup = panelObject->AddComponent<engine::CanvasGroup>();
  auto* fieldObject = engine::CreateUiObject("Field", panelObject->transform());
  fieldObject->AddComponent<engine::Image>();
  auto* field = fieldObject->AddComponent<engine::InputField>();
  auto* panel = panelObject->AddComponent<Common::Utils::DevConsole::SecurePasswordForDevConsole>();
  panel->inputField = field;
  panel->canvasGroup = panelGroup;
  field->onValueChanged.AddPersistentListener(panel, "OnChangeValue");
  panelObject->SetActive(true);

  auto* secret = engine::CreateUiObject("Secret", canvas->transform());
  engine::RectOf(secret)->SetAnchoredPosition({400, 300});  // a corner of the screen, away from the field
  secret->AddComponent<engine::Image>();
  secret->AddComponent<Common::Utils::DevConsole::ButtonOpenSecure>();
  Frames(1);

  // Four taps must change nothing visible; the fifth one opens the panel.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(engine::UiTest::Click(secret));
  EXPECT_EQ(panelGroup->alpha(), 0.f);
  EXPECT_TRUE(engine::UiTest::Click(secret));
  // Without developer tools the fifth tap leaves the panel hidden, so the rest of the flow cannot
  // be reached.
  if (!BuildSettings::DevTools()) {
    EXPECT_EQ(panelGroup->alpha(), 0.f);  // the console is a developer tool
    return;
  }
  EXPECT_EQ(panelGroup->alpha(), 1.f);

  // Fails at once if something covers the field, since the typing below would then say nothing
  // about real use.
  ASSERT_TRUE(engine::UiTest::Click(fieldObject));
  field->ActivateInputField();
  // Typed one character at a time, so the panel follows the text through OnChangeValue and accepts
  // the code without a submit step.
  for (char c : BuildSettings::DevConsoleAccessCode()) field->Type(std::string(1, c));
  EXPECT_TRUE(console->visible());
  EXPECT_EQ(consoleGroup->alpha(), 1.f);
  // The password panel hides again once the console is showing.
  EXPECT_EQ(panelGroup->alpha(), 0.f);
}

}  // namespace
