#pragma once
// What the notifications read of the daily-reward calendar: the minutes until its next reward.
#include <optional>

// None when the calendar cannot tell.
std::optional<double> RewardCalendarMinutesUntilNext();
