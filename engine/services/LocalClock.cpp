/*
 * Takes seconds from a replaceable source or the machine's clock, adds an offset, and turns them
 * into local dates through the C library's time zone rules.
 */
#include "engine/services/LocalClock.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

struct Clock {
  std::function<int64_t()> now;
  int64_t advance = 0;
};
Clock& C() {
  static Clock c;
  return c;
}

std::tm Local(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The _r form fills our own struct instead of a buffer shared between callers.
  localtime_r(&t, &local);
  return local;
}

}  // namespace

int64_t LocalClock::Now() {
  // The advance is added to either source, and Set leaves it as it was.
  int64_t base = C().now ? C().now() : static_cast<int64_t>(std::time(nullptr));
  return base + C().advance;
}

std::string LocalClock::LocalDate(int64_t seconds) {
  std::tm local = Local(seconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return buf;
}

int64_t LocalClock::NextLocalMidnight(int64_t seconds) {
  std::tm local = Local(seconds);
  // mktime carries the overflow: 31 January becomes day 32, which it turns into 1 February.
  local.tm_mday += 1;
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;  // the next day may change summer time
  return static_cast<int64_t>(std::mktime(&local));
}

void LocalClock::Set(std::function<int64_t()> now) { C().now = std::move(now); }
void LocalClock::Advance(int64_t seconds) { C().advance += seconds; }
void LocalClock::ResetForTests() { C() = Clock{}; }

}  // namespace engine
