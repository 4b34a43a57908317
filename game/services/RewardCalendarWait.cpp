#include "game/services/RewardCalendarWait.h"

std::optional<double> RewardCalendarMinutesUntilNext() { return std::nullopt; }
