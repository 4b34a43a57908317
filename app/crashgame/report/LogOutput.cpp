/*
 * Filters the engine log by level and prints what passes, for as long as a LogPrinter lives.
 */
#include "app/crashgame/report/LogOutput.h"

#include <iomanip>
#include <ostream>

#include "engine/core/Time.h"

namespace crashgame {
namespace {

const char* TypeName(engine::LogType t) {
  switch (t) {
    case engine::LogType::Error: return "Error";
    case engine::LogType::Assert: return "Assert";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Log: return "Log";
    case engine::LogType::Exception: return "Exception";
  }
  return "Log";
}

// The ranks line up with the numeric values of LogLevel: Log 0, Warning 1, Error 2. Reordering
// that enum would break the comparison in Shows. Errors, asserts and exceptions share rank 2.
int Rank(engine::LogType t) {
  switch (t) {
    case engine::LogType::Log: return 0;
    case engine::LogType::Warning: return 1;
    default: return 2;
  }
}

}  // namespace

bool ParseLogLevel(const std::string& name, LogLevel* out) {
  if (name == "log") *out = LogLevel::Log;
  else if (name == "warning") *out = LogLevel::Warning;
  else if (name == "error") *out = LogLevel::Error;
  else if (name == "none") *out = LogLevel::None;
  else return false;
  return true;
}

// With least at Warning (1), a warning (1 >= 1) shows and a plain log line (0) does not.
bool Shows(LogLevel least, engine::LogType type) {
  return least != LogLevel::None && Rank(type) >= static_cast<int>(least);
}

LogPrinter::LogPrinter(std::ostream& out, LogLevel least) {
  if (least == LogLevel::None) return;
  subscribed_ = true;
  // The callback holds a reference to out, so the stream must outlive the printer.
  subscription_ = engine::Debug::Subscribe([&out, least](const std::string& msg, const std::string& stack, engine::LogType type) {
    if (!Shows(least, type)) return;
    // A time of 12.5 prints as "[  12.50] ", padded to seven characters so that the columns line
    // up.
    out << '[' << std::fixed << std::setprecision(2) << std::setw(7) << engine::Time::realtimeSinceStartup() << "] "
        << TypeName(type) << ": " << msg << '\n';
    if (!stack.empty() && type == engine::LogType::Exception) out << "    " << stack << '\n';
  });
}

LogPrinter::~LogPrinter() {
  if (subscribed_) engine::Debug::Unsubscribe(subscription_);
}

}  // namespace crashgame
