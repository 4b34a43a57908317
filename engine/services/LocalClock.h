#pragma once
// The device's wall clock as the daily features read it: seconds since the epoch and the local date.
// Tests and the runner move it (a fixed start, hours passing) without touching the machine's clock.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class LocalClock {
 public:
  static int64_t Now();  // seconds since the epoch, with any advance added
  // Local calendar date of `seconds` as "yyyy-MM-dd", which sorts as it counts.
  static std::string LocalDate(int64_t seconds);
  static std::string Today() { return LocalDate(Now()); }
  // Seconds since the epoch of the local midnight that starts the day after `seconds`.
  static int64_t NextLocalMidnight(int64_t seconds);

  // Control face.
  static void Set(std::function<int64_t()> now);  // nullptr: the machine's clock
  static void Advance(int64_t seconds);           // time passes for the game only
  static void ResetForTests();
};

}  // namespace engine
