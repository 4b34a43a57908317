/*
 * Covers the analytics path from start-up to the single event. An Analytics component starts a
 * dependency check on a worker thread, and its result is brought back to the main thread, where
 * the ready event is raised. Events take a separate path: AnalyticsEventer or a scene component
 * hands them to the backend, which passes them on without waiting for that check. Further tests
 * cover parameter conversion, the crash hook's timing, and counters and one-time marks kept in
 * PlayerPrefs. Tests that depend on initialisation must call Settle after MakeBackend.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/AnalyticsSenders.h"
#include "game/services/Crashlytics.h"
#include "game/services/CustomAnalitycsEvents.h"
#include "tests/support/EngineTest.h"

using engine::AnalyticsParameter;
using engine::AnalyticsSdk;
using engine::DependencyStatus;

namespace {

class AnalyticsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AnalyticsSdk::ResetForTests();
    Analytics::ResetForTests();
  }
  // Sets isDebug after the component has been added but before any frame has run. The tests that
  // look for debug lines in the log pass true.
  Analytics* MakeBackend(bool debug = false) {
    auto* a = engine::GameObject::Create("Analytics")->AddComponent<Analytics>();
    a->isDebug = debug;
    return a;
  }
  // Lets the dependency check finish on its worker and the dispatcher carry the result over.
  static void Settle() { engine::Loop::RunFor(0.5f); }
  static std::vector<std::string> Names() { return AnalyticsSdk::LoggedNames(); }
};

TEST_F(AnalyticsTest, ReadyEventComesFromTheWorkerButIsHandledOnTheMainThread) {
  const auto main = std::this_thread::get_id();
  std::vector<std::thread::id> handledOn;
  // Subscribed before the backend exists, so the event can't be missed however quickly the check
  // finishes.
  Analytics::OnAnalyticsInit.Add([&] { handledOn.push_back(std::this_thread::get_id()); });
  Analytics* a = MakeBackend(true);
  Settle();
  ASSERT_EQ(handledOn.size(), 1u);
  EXPECT_EQ(handledOn[0], main);
  EXPECT_NE(AnalyticsSdk::LastCheckThread(), main);
  // A default thread id would mean that no check had run at all, and it would also differ from the
  // main thread. Without this line the one above could pass for nothing.
  EXPECT_NE(AnalyticsSdk::LastCheckThread(), std::thread::id());
  EXPECT_TRUE(a->IsInitialized());
  EXPECT_EQ(AnalyticsSdk::UserProperties(),
            (std::vector<std::pair<std::string, std::string>>{{"sign_up_method", engine::Application::platform()}}));
  EXPECT_EQ(AnalyticsSdk::SessionTimeout(), 1800);
  EXPECT_TRUE(AnalyticsSdk::IsCrashCollectionEnabled());
  for (const char* line : {"Enabling data collection.", "Set user properties.", "OnAnalyticsInit!"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  // Switched off and on again: no second check, no second event.
  a->gameObject()->SetActive(false);
  // Switching the object on again must not repeat the initialisation: handledOn would then hold
  // two entries.
  a->gameObject()->SetActive(true);
  Settle();
  EXPECT_EQ(handledOn.size(), 1u);
}

// A failed check keeps the component uninitialised and the ready event silent, but it doesn't
// block events. Code that waits for OnAnalyticsInit will wait for good in this case.
TEST_F(AnalyticsTest, UnavailableServicesRaiseNoReadyEvent) {
  AnalyticsSdk::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  int ready = 0;
  Analytics::OnAnalyticsInit.Add([&] { ++ready; });
  Analytics* a = MakeBackend(true);
  Settle();
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(a->IsInitialized());
  EXPECT_EQ(a->dependencyStatus(), DependencyStatus::UnavailableMissing);
  EXPECT_TRUE(log.Contains("Could not resolve all dependencies: UnavailableMissing"));
  AnalyticsEventer::AddLog("still_sent");  // events go to the SDK as they come
  EXPECT_EQ(Names(), std::vector<std::string>{"still_sent"});
}

// Of four calls two arrive. The first is dropped because there is no backend, and the one with the
// empty name is refused with a log line. Not being initialised yet is no reason to drop an event.
TEST_F(AnalyticsTest, EntryPointSendsTextParametersAndDropsWhatItCannotSend) {
  AnalyticsEventer::AddLog("before_the_backend");
  MakeBackend(true);
  AnalyticsEventer::AddLog("before_initialisation");
  AnalyticsEventer::AddLog("");
  AnalyticsEventer::AddLog("with_parameters", {{"level", "3"}, {"car", "KNIGHT"}});
  EXPECT_EQ(Names(), (std::vector<std::string>{"before_initialisation", "with_parameters"}));
  EXPECT_EQ(AnalyticsSdk::Logged()[1].parameters,
            (std::vector<AnalyticsParameter>{{"level", std::string("3")}, {"car", std::string("KNIGHT")}}));
  EXPECT_TRUE(log.Contains("[AnalyticsEventer] an event without a name is not sent"));
  EXPECT_TRUE(log.Contains("Logging a with_parameters event."));
  EXPECT_TRUE(log.Contains("EventName = <color=white>with_parameters</color>\nName = <color=cyan>level</color>    ,    "
                           "Value = <color=yellow>3</color>"));
}

// A parameter that can't be converted is sent as its text, so a value is never lost. Spaces around
// a whole number are accepted. 4.5 isn't whole, and 99999999999999999999 is beyond the int64 range
// of about 9.2e18, so both stay text, as does "nan" although it names a double.
TEST_F(AnalyticsTest, TypedParametersConvertOrFallBackToText) {
  struct Case {
    ParameterValueType type;
    std::string text;
    // The variant comparison includes the type held, so the text "7" and the number 7 count as
    // different. A missed conversion can't pass unnoticed.
    std::variant<std::string, int64_t, double> sent;
  };
  const std::vector<Case> cases = {
      {ParameterValueType::Long, "42", int64_t{42}},
      {ParameterValueType::Long, " -9000000000 ", int64_t{-9000000000}},
      {ParameterValueType::Long, "4.5", std::string("4.5")},
      {ParameterValueType::Long, "99999999999999999999", std::string("99999999999999999999")},
      {ParameterValueType::Double, "2.5", 2.5},
      {ParameterValueType::Double, "1e3", 1000.0},
      {ParameterValueType::Double, "abc", std::string("abc")},
      {ParameterValueType::Double, "nan", std::string("nan")},
      {ParameterValueType::Double, "", std::string("")},
      {ParameterValueType::String, "7", std::string("7")},
  };
  for (const auto& c : cases) {
    // The conversion happens in the event itself, so no backend is needed until the last check of
    // the test, which follows a converted value through to the SDK.
    AnalyticsEvent e("typed", std::vector<AnalitycsParameter>{{c.type, "p", c.text}});
    ASSERT_EQ(e.GetParameters().size(), 1u);
    EXPECT_EQ(e.GetParameters()[0].value, c.sent) << "'" << c.text << "'";
  }
  EXPECT_TRUE(log.Contains("[AnalyticsEvent] parameter p of typed is not a number: 'abc', sent as text"));

  MakeBackend()->AddLog(AnalyticsEvent("typed", std::vector<AnalitycsParameter>{{ParameterValueType::Long, "n", "5"}}));
  EXPECT_EQ(AnalyticsSdk::Logged().back().parameters, (std::vector<AnalyticsParameter>{{"n", int64_t{5}}}));
}

TEST_F(AnalyticsTest, OnlyTheFirstBackendAnswers) {
  Analytics* first = MakeBackend();
  MakeBackend();
  Frames(1);
  EXPECT_EQ(Analytics::Instance.get(), first);
  Settle();
  auto calls = AnalyticsSdk::Calls();
  // The surplus component must not start a check of its own; a second one could raise the ready
  // event twice.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "CheckAndFixDependenciesAsync"), 1);
}

// A component that counts its frames, to show the loop goes on around the crash hook.
class FrameCounter : public engine::Component {
 public:
  int frames = 0;
  void Update() override { ++frames; }
};

// The exception is recorded as a non-fatal and the loop carries on, which the frame counter
// proves. The switch and the hook must be in place before Settle, because the first exception is
// due as soon as initialisation is done.
TEST_F(AnalyticsTest, CrashHookRecordsItsTestExceptionAsANonFatalAndTheGameGoesOn) {
  Analytics* a = MakeBackend(true);
  a->isThrowTestException = true;
  auto* hook = a->gameObject()->AddComponent<Crashlytics>();
  auto* counter = engine::GameObject::Create("Counter")->AddComponent<FrameCounter>();
  Settle();
  EXPECT_TRUE(hook->isInit);
  EXPECT_TRUE(log.Contains("Init Crashlytics!"));
  ASSERT_EQ(AnalyticsSdk::NonFatals().size(), 1u);  // due at once
  EXPECT_EQ(AnalyticsSdk::NonFatals()[0].message, "Test exception please ignore!");
  EXPECT_EQ(log.Count(engine::LogType::Exception), 1);

  // Real time counts, not game time.
  engine::Time::SetTimeScale(0);
  // The exceptions come 60 real seconds apart. The first fell somewhere within the 0.5 s of
  // Settle, so after 59.5 s more than 60 s can't yet have passed since it, and a further 0.6 s
  // brings the total to at least 60.1 s. Game time stands still throughout.
  engine::Loop::RunFor(59.5f);  // the first came within the last half second
  EXPECT_EQ(AnalyticsSdk::NonFatals().size(), 1u);
  engine::Loop::RunFor(0.6f);
  EXPECT_EQ(AnalyticsSdk::NonFatals().size(), 2u);
  EXPECT_GT(counter->frames, 3600);
}

TEST_F(AnalyticsTest, CrashHookWithTheSwitchOffRaisesNothing) {
  Analytics* a = MakeBackend();
  a->gameObject()->AddComponent<Crashlytics>();
  Settle();
  // Long enough for two of the 60 second intervals, so a late exception would be caught as well.
  engine::Loop::RunFor(130);
  EXPECT_TRUE(AnalyticsSdk::NonFatals().empty());
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

// Continuous events pass when the count lies between start and maximum and is a multiple of the
// step: with step 3 from 1 that gives 3, 6, 9, 12 and not 1, 4, 7, 10. Step -1 passes each count
// in the range, and step 0 passes none, so it must be caught before any division. One-time events
// follow their list alone: 1 and 10 pass although the range is 2 to 5.
TEST_F(AnalyticsTest, CountedEventsFollowTheirRuleAndSurviveRestarts) {
  struct Case {
    const char* name;
    CE_LoggingType type;
    int from, step, max;
    std::vector<int> list;
    std::vector<int> sentOf12;
  };
  const std::vector<Case> cases = {
      {"continuous defaults", CE_LoggingType::Continous, 2, 1, 5, {}, {2, 3, 4, 5}},
      {"every third", CE_LoggingType::Continous, 1, 3, 12, {}, {3, 6, 9, 12}},
      {"step -1", CE_LoggingType::Continous, 10, -1, 20, {}, {10, 11, 12}},
      {"step 0", CE_LoggingType::Continous, 1, 0, 12, {}, {}},
      {"one time", CE_LoggingType::OneTime, 2, 1, 5, {1, 10}, {1, 10}},
  };
  for (const auto& c : cases) {
    CustomEvent e;
    e.loggingType = c.type;
    e.startLoggingFrom = c.from;
    e.loggingStep = c.step;
    e.maxLogCounter = c.max;
    e.oneTimeLoggingList = c.list;
    std::vector<int> sent;
    for (int n = 1; n <= 12; ++n) {
      e.currentLogCounter = n;
      if (e.Passes()) sent.push_back(n);
    }
    EXPECT_EQ(sent, c.sentOf12) << c.name;
  }

  // End to end: six requests, a restart, one more.
  MakeBackend();
  auto makeHolder = [] {
    auto* holder = engine::GameObject::Create("Counted")->AddComponent<CustomAnalitycsEvents>();
    CustomEvent e;
    e.loggingType = CE_LoggingType::Continous;
    holder->events = {e, e};  // a name configured twice counts once
    return holder;
  };
  auto* holder = makeHolder();
  Frames(1);
  // The default rule sends counts 2 to 5, so six requests give four events. The counter still
  // moves on when nothing is sent, which is why 6 is stored.
  for (int i = 0; i < 6; ++i) holder->LogEvent(CE_EventName::InterstitialCount);
  EXPECT_EQ(Names(), (std::vector<std::string>{"InterstitialCount_2", "InterstitialCount_3", "InterstitialCount_4",
                                               "InterstitialCount_5"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CustomEvent_InterstitialCount"), 6);
  EXPECT_TRUE(log.Contains("InterstitialCount_6"));
  holder->LogEvent(CE_EventName::UserLogin);
  EXPECT_TRUE(log.Contains("[CustomAnalitycsEvents] UserLogin is not configured"));

  engine::Destroy(holder->gameObject());
  Frames(1);
  // The new holder has no count of its own and must take the 6 from PlayerPrefs. It reaches 7,
  // which is past the maximum, so there are still four events. Starting again from zero would
  // leave 1 in the store.
  makeHolder()->LogEvent(CE_EventName::InterstitialCount);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CustomEvent_InterstitialCount"), 7);
  EXPECT_EQ(Names().size(), 4u);
}

TEST_F(AnalyticsTest, SceneSendersSendTheirConfiguredEvents) {
  MakeBackend();
  auto* click = engine::GameObject::Create("Click")->AddComponent<Analytics_OnClickSendEvent>();
  click->eventName = "clicked";
  click->parameters = {{"where", "menu"}};
  click->OnClick();
  auto* button = engine::GameObject::Create("Button")->AddComponent<AnalyticsButton>();
  button->eventName = "button";
  // The test sets just the event name: the component has to find its button and subscribe to the
  // click by itself.
  button->button->onClick.Invoke();
  EXPECT_EQ(Names(), (std::vector<std::string>{"clicked", "button"}));
  EXPECT_EQ(AnalyticsSdk::Logged()[0].parameters, (std::vector<AnalyticsParameter>{{"where", std::string("menu")}}));
}

TEST_F(AnalyticsTest, EventOnAwakeSendsOncePerInstall) {
  auto awake = [](bool oneshot) {
    auto* go = engine::GameObject::Create("Once");
    // Kept inactive while the fields are set, because the component acts when its object wakes.
    // Added to an active object, it would run before it had a name or the one-shot flag.
    go->SetActive(false);
    auto* e = go->AddComponent<EventOnAwake>();
    e->eventName = "first_open";
    e->oneshotEvent = oneshot;
    go->SetActive(true);
  };
  awake(true);  // no backend yet: nothing sent, nothing stored
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("first_open"));
  MakeBackend();
  // Without the one-shot flag nothing is sent, even though a backend now exists.
  awake(false);
  EXPECT_TRUE(Names().empty());
  // The first wake-up sends the event and stores 1 under the event's own name; the later two find
  // that key and stay silent. An event name must therefore not match another preference key.
  for (int scene = 0; scene < 3; ++scene) awake(true);
  EXPECT_EQ(Names(), std::vector<std::string>{"first_open"});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("first_open"), 1);
}

}  // namespace
