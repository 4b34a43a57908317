#include "game/services/RewardCalendarWait.h"

#include "engine/services/DailyRewardCalendar.h"

std::optional<double> RewardCalendarMinutesUntilNext() {
  const int64_t seconds = engine::DailyRewardCalendar::SecondsUntilNext();
  if (seconds < 0) return std::nullopt;  // a clock or stored date the calendar cannot make sense of
  return static_cast<double>(seconds) / 60.0;
}
