#pragma once
// The phone's vibrator. Offered to the game; nothing calls it.
#include <cstdint>
#include <vector>

class Vibration {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
};

namespace Orvik::Vibrate {
class VibrationIOS {
 public:
  static bool HasVibrator() { return false; }
};
}  // namespace Orvik::Vibrate
