/*
 * Writes messages through the engine log and checks how an in-game console stores, lists, colours
 * and filters them, and how an access panel opens it. While the console is hidden, messages wait
 * in a buffer; showing it turns them into entries, and later ones are listed at once until it is
 * closed. An entry is visible when its kind is switched on and its text passes the filter. The
 * access fixture builds on the console fixture and adds the code field and a transparent button,
 * which opens the field after enough taps.
 */
#include "game/foundation/utils/devconsole/DevConsole.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/foundation/utils/BuildSettings.h"
#include "game/foundation/utils/devconsole/ButtonOpenSecure.h"
#include "game/foundation/utils/devconsole/SecurePasswordForDevConsole.h"
#include "tests/support/EngineTest.h"

using Common::Utils::DevConsole::ButtonOpenSecure;
using Common::Utils::DevConsole::DevConsole;
using Common::Utils::DevConsole::DevConsoleEntry;
using Common::Utils::DevConsole::SecurePasswordForDevConsole;
using engine::Debug;
using engine::GameObject;
using engine::LogType;

namespace {

// Builds an entry from code as a prefab would. The two texts are separate children, so the stack
// trace can be hidden without hiding the message.
std::shared_ptr<const engine::Prefab> EntryTemplate() {
  return std::make_shared<engine::Prefab>("Entry", [](GameObject& root) {
    auto* entry = root.AddComponent<DevConsoleEntry>();
    entry->messageText = engine::CreateUiObject("Message", root.transform())->AddComponent<engine::Text>();
    entry->stackTraceText = engine::CreateUiObject("Stack", root.transform())->AddComponent<engine::Text>();
  });
}

// The console's panel as a scene holds it.
struct ConsolePanel {
  DevConsole* console;
  engine::CanvasGroup* group;
  engine::Toggle *warnings, *logs, *errors, *stack;
};

// Returns plain pointers to the parts the tests work with. The fields are filled after the
// component is added, so a caller runs a frame before it relies on the console. The name lets a
// test look for a second console apart from the first.
ConsolePanel MakeConsole(const char* name = "DevConsole") {
  auto* go = GameObject::Create(name);
  ConsolePanel p{};
  p.group = go->AddComponent<engine::CanvasGroup>();
  p.console = go->AddComponent<DevConsole>();
  p.console->canvasGroup = p.group;
  p.console->entrySpawnTransform = engine::RectOf(engine::CreateUiObject("Content", go->transform()));
  p.console->devConsoleEntry = EntryTemplate();
  auto toggle = [&](const char* n) { return engine::CreateUiObject(n, go->transform())->AddComponent<engine::Toggle>(); };
  p.console->warningToggle = p.warnings = toggle("Warnings");
  p.console->logToggle = p.logs = toggle("Logs");
  p.console->errorToggle = p.errors = toggle("Errors");
  p.console->stackTraceToggle = p.stack = toggle("Stack");
  p.stack->SetIsOnWithoutNotify(false);  // stack traces start hidden
  return p;
}

class DevConsoleTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    panel = MakeConsole();
    // Lets the console start before anything is logged.
    Frames(1);
  }
  // One flag for each entry, in list order, telling whether its object is active, so a test can
  // compare the whole row at once.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto& e : panel.console->entries()) out.push_back(e->gameObject()->activeSelf());
    return out;
  }
  ConsolePanel panel;
};

TEST_F(DevConsoleTest, StartsHiddenAndKeepsMessagesUntilShownInOrderAndColour) {
  EXPECT_FALSE(panel.console->visible());
  EXPECT_EQ(panel.group->alpha(), 0.f);
  EXPECT_FALSE(panel.group->blocksRaycasts);
  Debug::Log("one");
  Debug::LogWarning("two");
  Debug::LogError("three");
  EXPECT_EQ(panel.console->buffered().size(), 3u);
  EXPECT_TRUE(panel.console->entries().empty());

  panel.console->ShowConsole();
  EXPECT_EQ(panel.group->alpha(), 1.f);
  EXPECT_TRUE(panel.group->interactable && panel.group->blocksRaycasts);
  EXPECT_TRUE(panel.console->buffered().empty());
  // A reference to the live list, so the size checks further down see entries added later.
  const auto& e = panel.console->entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0]->Message(), "one");
  EXPECT_EQ(e[1]->Message(), "two");
  EXPECT_EQ(e[2]->Message(), "three");
  // Each check looks at the channels that set a kind apart: full blue for a plain message, 235 and
  // 4 of 255 in green and blue for a warning, and no green for an error.
  EXPECT_EQ(e[0]->messageText->color.b, 1.f);
  EXPECT_FLOAT_EQ(e[1]->messageText->color.g, 235.f / 255.f);
  EXPECT_FLOAT_EQ(e[1]->messageText->color.b, 4.f / 255.f);
  EXPECT_EQ(e[2]->messageText->color.g, 0.f);
  EXPECT_EQ(e[0]->gameObject()->transform()->parent(), panel.console->entrySpawnTransform->transform());
  // Shown: new messages are listed at once.
  Debug::Log("four");
  EXPECT_EQ(e.size(), 4u);
  // Closed again: entries stay, later messages wait.
  panel.console->CloseConsole();
  Debug::Log("five");
  EXPECT_EQ(e.size(), 4u);
  EXPECT_EQ(panel.console->buffered().size(), 1u);
}

TEST_F(DevConsoleTest, AssertsAndExceptionsAreErrorsAndFollowTheErrorToggle) {
  panel.console->ShowConsole();
  Debug::LogAssertion("assert");
  Debug::LogException("boom");
  Debug::Log("plain");
  const auto& e = panel.console->entries();
  ASSERT_EQ(e.size(), 3u);
  // Assertions and exceptions are stored under the Error kind, so one toggle governs both while
  // the plain message stays visible.
  EXPECT_EQ(e[0]->logType(), LogType::Error);
  EXPECT_EQ(e[1]->logType(), LogType::Error);
  EXPECT_EQ(e[1]->messageText->color.r, 1.f);
  EXPECT_EQ(e[1]->messageText->color.g, 0.f);
  panel.errors->SetIsOn(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  panel.errors->SetIsOn(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(DevConsoleTest, WarningToggleHidesNewWarningsAndBringsThemBackUnlessFiltered) {
  panel.console->ShowConsole();
  panel.warnings->SetIsOn(false);
  Debug::LogWarning("low fuel");
  Debug::LogWarning("door open");
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
  // "door open" passes the filter but its kind is off, so it stays hidden. Once the kind is on,
  // "low fuel" is held back by the filter alone.
  panel.console->OnChangeValue("door");
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));  // the kind stays off whatever the filter
  panel.warnings->SetIsOn(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
}

TEST_F(DevConsoleTest, FilterIsCaseSensitiveAndClearingItShowsAllAgain) {
  panel.console->ShowConsole();
  Debug::Log("Car spawned");
  Debug::Log("car lost");
  Debug::LogError("Car exploded");
  // "car lost" differs in the case of its first letter and drops out. The error is matched like
  // the plain message, so the filter works across kinds.
  panel.console->OnChangeValue("Car");
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
  panel.console->OnChangeValue("");
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(DevConsoleTest, StackTracesFollowTheirToggle) {
  panel.console->ShowConsole();
  // Write takes the stack trace as an argument, so the test knows exactly what the entry has to
  // show.
  Debug::Write(LogType::Error, "failed", "at Garage.Open");
  auto& entry = *panel.console->entries()[0];
  EXPECT_EQ(entry.stackTraceText->text(), "at Garage.Open");
  EXPECT_FALSE(entry.stackTraceText->gameObject()->activeSelf());
  panel.stack->SetIsOn(true);
  EXPECT_TRUE(entry.stackTraceText->gameObject()->activeSelf());
  // An entry made after the switch takes the toggle's present state, not the hidden state of the
  // start.
  Debug::Log("later");
  EXPECT_TRUE(panel.console->entries()[1]->stackTraceText->gameObject()->activeSelf());
}

TEST_F(DevConsoleTest, LayoutIsRebuiltOnceForABurstOfMessages) {
  panel.console->ShowConsole();
  for (int i = 0; i < 20; ++i) Debug::Log("spam");
  // A toggle change calls for a new layout as well and has to join the same rebuild.
  panel.warnings->SetIsOn(false);
  Frames(1);
  // The rebuild comes a frame late: none after the first frame, one after the second, and no more
  // while nothing changes. That delay is what lets 20 messages share one rebuild.
  EXPECT_EQ(panel.console->layoutRebuilds(), 0);
  Frames(1);
  EXPECT_EQ(panel.console->layoutRebuilds(), 1);
  Frames(3);
  EXPECT_EQ(panel.console->layoutRebuilds(), 1);
  Debug::Log("again");
  Frames(2);
  EXPECT_EQ(panel.console->layoutRebuilds(), 2);
}

TEST_F(DevConsoleTest, KeepsAtMostTheNewestMessagesHiddenOrShown) {
  // Five over the limit push out m0 to m4, so the oldest kept is m5. The three messages after
  // showing push out m5 to m7, which leaves m8 in front.
  const size_t n = DevConsole::kMaxKept + 5;
  for (size_t i = 0; i < n; ++i) Debug::Log("m" + std::to_string(i));
  ASSERT_EQ(panel.console->buffered().size(), DevConsole::kMaxKept);
  EXPECT_EQ(panel.console->buffered().front().Msg, "m5");
  panel.console->ShowConsole();
  for (int i = 0; i < 3; ++i) Debug::Log("x");
  ASSERT_EQ(panel.console->entries().size(), DevConsole::kMaxKept);
  EXPECT_EQ(panel.console->entries().front()->Message(), "m8");
  // Destroyed entries leave the hierarchy as the frame runs, so the children are counted after
  // one.
  Frames(1);
  EXPECT_EQ(panel.console->entrySpawnTransform->transform()->childCount(), static_cast<int>(DevConsole::kMaxKept));
}

TEST_F(DevConsoleTest, MessagesFromOtherThreadsArriveOnTheMainThread) {
  panel.console->ShowConsole();
  // The join makes sure the message has been written before the check. The empty list then shows
  // that it is waiting for the main thread, not that the worker is late.
  std::thread([] { Debug::LogWarning("from a worker"); }).join();
  EXPECT_TRUE(panel.console->entries().empty());
  Frames(1);
  ASSERT_EQ(panel.console->entries().size(), 1u);
  EXPECT_EQ(panel.console->entries()[0]->Message(), "from a worker");
}

TEST_F(DevConsoleTest, ASecondConsoleInALaterSceneRemovesItselfAndTheFirstKeepsListening) {
  // The first console has to survive the scene change, so the one built here meets it and must
  // give way; otherwise two would listen to the same log.
  engine::SceneManager::Register("Next", [](engine::Scene&) { MakeConsole("Second"); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
  Frames(2);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  ASSERT_EQ(DevConsole::Instance(), panel.console);
  Debug::Log("still here");
  // The console is hidden, so the message goes to the buffer. Only the last element is checked,
  // because the scene change may have logged something before it.
  EXPECT_EQ(panel.console->buffered().back().Msg, "still here");
}

TEST_F(DevConsoleTest, DestroyedConsoleStopsListening) {
  engine::Destroy(panel.console->gameObject());
  Frames(1);
  Debug::Log("nobody");  // must not reach the freed console
  EXPECT_EQ(DevConsole::Instance(), nullptr);
}

// The access-code panel and the invisible button that opens it.
class DevConsoleAccessTest : public DevConsoleTest {
 protected:
  // The base SetUp runs first, as the access panel needs a console to open. The panel's object is
  // inactive while its fields are set, and the listener plays the part of the link from field to
  // panel that a scene would hold.
  void SetUp() override {
    DevConsoleTest::SetUp();
    auto* go = GameObject::Create("Password");
    field = go->AddComponent<engine::InputField>();
    group = go->AddComponent<engine::CanvasGroup>();
    go->SetActive(false);
    passwordPanel = go->AddComponent<SecurePasswordForDevConsole>();
    passwordPanel->inputField = field;
    passwordPanel->canvasGroup = group;
    field->onValueChanged.AddListener([this](const std::string& t) { passwordPanel->OnChangeValue(t); });
    go->SetActive(true);
    auto* secret = engine::CreateUiObject("Secret");
    image = secret->AddComponent<engine::Image>();
    button = secret->AddComponent<ButtonOpenSecure>();
  }
  // Sets growing prefixes one after another, as typing does: "abc" arrives as "a", "ab" and "abc",
  // with a change event each time. Setting the whole text at once would skip the partial states.
  void Type(const std::string& text) {
    for (size_t i = 1; i <= text.size(); ++i) field->SetText(text.substr(0, i));
  }
  engine::InputField* field = nullptr;
  engine::CanvasGroup* group = nullptr;
  SecurePasswordForDevConsole* passwordPanel = nullptr;
  ButtonOpenSecure* button = nullptr;
  engine::Image* image = nullptr;
  void Tap() { button->button->Press(); }
};

TEST_F(DevConsoleAccessTest, FifthTapOpensThePanelAndTheTenthAgain) {
  EXPECT_EQ(image->color.a, 0.f);  // invisible
  EXPECT_EQ(group->alpha(), 0.f);
  if (!BuildSettings::DevTools()) {
    for (int i = 0; i < 10; ++i) Tap();
    EXPECT_EQ(group->alpha(), 0.f);  // a player's build has no console to open
    return;
  }
  // Four taps are one short, so the fifth is what opens the panel. After closing, five more make
  // ten, which opens it again and leaves the counter at 0.
  for (int i = 0; i < 4; ++i) Tap();
  EXPECT_EQ(group->alpha(), 0.f);
  Tap();
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_TRUE(group->interactable && group->blocksRaycasts);
  passwordPanel->ClosePasswordField();
  for (int i = 0; i < 5; ++i) Tap();
  EXPECT_EQ(group->alpha(), 1.f);
  EXPECT_EQ(button->counter(), 0);
}

TEST_F(DevConsoleAccessTest, APauseAfterPartOfTheCodeEmptiesTheField) {
  if (!BuildSettings::DevTools()) GTEST_SKIP() << "no access code outside developer builds";
  const std::string code = BuildSettings::DevConsoleAccessCode();
  // With at least four characters in the code, the first three cannot be the whole of it and open
  // the console.
  ASSERT_GE(code.size(), 4u);
  Type(code.substr(0, 3));
  // The text is still there after 2.9 s and gone after 3.1 s, which puts the reset at about three
  // seconds after the last change.
  engine::Loop::RunFor(2.9f);
  EXPECT_EQ(field->text(), code.substr(0, 3));
  engine::Loop::RunFor(0.2f);
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(panel.console->visible());
}

TEST_F(DevConsoleAccessTest, TheFullCodeOpensTheConsoleAndClosesThePanel) {
  if (!BuildSettings::DevTools()) GTEST_SKIP() << "no access code outside developer builds";
  passwordPanel->OpenPasswordField();
  // No frame is run afterwards: the change event of the last character has to open the console and
  // close the panel by itself.
  Type(BuildSettings::DevConsoleAccessCode());
  EXPECT_TRUE(panel.console->visible());
  EXPECT_EQ(group->alpha(), 0.f);
  // The field keeps its text once the code is accepted; only the timed reset empties it.
  EXPECT_EQ(field->text(), BuildSettings::DevConsoleAccessCode());
}

TEST_F(DevConsoleAccessTest, AnEmptyCodeNeverOpensTheConsole) {
  // An empty code equals an emptied field, so the reset after about three seconds could pass for a
  // correct entry. The "x" typed next gives that reset something to clear, and 3.5 s is long
  // enough for it to happen.
  passwordPanel->PASSWORD.clear();  // as outside developer builds
  field->SetText("x");
  engine::Loop::RunFor(3.5f);  // the reset empties the field: still nothing opens
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(panel.console->visible());
}

}  // namespace
