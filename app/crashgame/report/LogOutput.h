#pragma once
// How much of the engine log a run prints: every line, from warnings or errors up, or none (--quiet).
// Exceptions and failed asserts count as errors.
#include <iosfwd>
#include <string>

#include "engine/core/Log.h"

namespace crashgame {

enum class LogLevel { Log, Warning, Error, None };

// "log", "warning", "error" or "none"; false for anything else.
bool ParseLogLevel(const std::string& name, LogLevel* out);
bool Shows(LogLevel least, engine::LogType type);

// Prints the log lines `least` lets through to `out` while it lives, each with the run's clock.
class LogPrinter {
 public:
  LogPrinter(std::ostream& out, LogLevel least);
  ~LogPrinter();
  LogPrinter(const LogPrinter&) = delete;
  LogPrinter& operator=(const LogPrinter&) = delete;

 private:
  int subscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace crashgame
