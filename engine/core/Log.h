#pragma once
// The engine log stream: typed messages delivered to subscribers. Prints nothing by itself; the runner
// (or a test) subscribes and decides what to show.
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// message, stack text (empty where none can be had), type
using LogHandler = std::function<void(const std::string&, const std::string&, LogType)>;

class Debug {
public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogAssertion(std::string_view message);
  static void LogException(std::string_view message);  // type Exception
  static void LogException(const std::exception& e);   // what() as message, the exception's type as stack
  static int Subscribe(LogHandler handler);             // returns id; thread-safe
  static void Unsubscribe(int id);
  static void SetLogEnabled(bool on);  // off: nothing reaches subscribers
  static bool LogEnabled();
  static void ResetForTests();  // drops subscribers, enabled again

  // Delivers one message to every subscriber (on the calling thread, under the log lock).
  static void Write(LogType type, std::string_view message, std::string_view stack = {});
};

// Records every message while alive (for tests).
class LogCapture {
public:
  struct Entry {
    std::string message, stack;
    LogType type;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const;  // read once the writers are done
  bool Contains(std::string_view part) const;
  int Count(LogType type) const;
  void Clear();

private:
  mutable std::mutex mutex_;  // messages may arrive from worker threads
  std::vector<Entry> entries_;
  int id_ = 0;
};

}  // namespace engine
