/*
 * Checks how log calls reach subscribers with message, stack and type, how output is switched off,
 * and how subscriptions end, even from inside a handler or with many threads logging. Deliveries
 * are read back through a LogCapture or counting handlers. Debug's state is shared across tests,
 * so the fixture resets it on both sides of each one.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using engine::Debug;
using engine::LogCapture;
using engine::LogType;

namespace {

class LogTest : public ::testing::Test {
protected:
  void SetUp() override { Debug::ResetForTests(); }
  // Drops handlers that captured locals of the finished test body.
  void TearDown() override { Debug::ResetForTests(); }
};

TEST_F(LogTest, EachCallCarriesItsTypeAndAnEmptyStack) {
  LogCapture cap;
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::LogAssertion("d");
  Debug::LogException("e");
  const std::vector<std::pair<const char*, LogType>> want = {
      {"a", LogType::Log}, {"b", LogType::Warning}, {"c", LogType::Error},
      {"d", LogType::Assert}, {"e", LogType::Exception}};
  ASSERT_EQ(cap.entries().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(cap.entries()[i].message, want[i].first);
    EXPECT_EQ(cap.entries()[i].type, want[i].second);
    EXPECT_EQ(cap.entries()[i].stack, "");
  }
  // The numeric values are fixed as well, and they do not follow the order of severity.
  EXPECT_EQ(static_cast<int>(LogType::Error), 0);
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST_F(LogTest, ExceptionObjectGivesWhatAndTypeName) {
  LogCapture cap;
  Debug::LogException(std::out_of_range("index 7"));
  ASSERT_EQ(cap.entries().size(), 1u);
  EXPECT_EQ(cap.entries()[0].message, "index 7");
  EXPECT_EQ(cap.entries()[0].type, LogType::Exception);
  // For an exception object the stack field carries the type name instead of staying empty.
  EXPECT_EQ(cap.entries()[0].stack, "std::out_of_range");
}

TEST_F(LogTest, DisabledLogReachesNoSubscriber) {
  LogCapture cap;
  Debug::SetLogEnabled(false);
  EXPECT_FALSE(Debug::LogEnabled());
  // Even errors are dropped, and dropped messages are not delivered later.
  Debug::LogError("dropped");
  Debug::SetLogEnabled(true);
  Debug::Log("kept");
  ASSERT_EQ(cap.entries().size(), 1u);
  EXPECT_EQ(cap.entries()[0].message, "kept");
}

TEST_F(LogTest, UnsubscribeStopsDeliveryAndResetDropsAll) {
  int a = 0, b = 0;
  const int ida = Debug::Subscribe([&](const std::string&, const std::string&, LogType) { ++a; });
  Debug::Subscribe([&](const std::string&, const std::string&, LogType) { ++b; });
  Debug::Log("1");
  Debug::Unsubscribe(ida);
  Debug::Log("2");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  Debug::SetLogEnabled(false);
  // Reset both turns logging back on and removes b's handler, so the third message leaves b at 2.
  Debug::ResetForTests();
  EXPECT_TRUE(Debug::LogEnabled());
  Debug::Log("3");
  EXPECT_EQ(b, 2);
}

TEST_F(LogTest, HandlerMayLogAndUnsubscribeItselfWithoutDeadlock) {
  LogCapture cap;
  int id = 0;
  id = Debug::Subscribe([&](const std::string& m, const std::string&, LogType) {
    // Unsubscribing first stops the echo from calling this handler again without end. The id is
    // captured by reference because it is assigned only after Subscribe returns.
    Debug::Unsubscribe(id);
    Debug::LogWarning("echo " + m);
  });
  Debug::Log("x");
  Debug::Log("y");
  EXPECT_TRUE(cap.Contains("echo x"));
  EXPECT_FALSE(cap.Contains("echo y"));
  EXPECT_EQ(cap.Count(LogType::Warning), 1);
}

TEST_F(LogTest, MessagesFromManyThreadsAllArriveWhole) {
  LogCapture cap;
  constexpr int kThreads = 8, kEach = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) Debug::Log("thread " + std::to_string(t) + " message " + std::to_string(i));
    });
  // All threads must finish before the capture is read; 8 * 500 = 4000 entries are then due.
  for (auto& th : threads) th.join();
  EXPECT_EQ(cap.Count(LogType::Log), kThreads * kEach);
  EXPECT_TRUE(cap.Contains("thread 7 message 499"));
  cap.Clear();
  EXPECT_TRUE(cap.entries().empty());
}

}  // namespace
