#include "game/foundation/orviknotch/Vibration.h"

#include "engine/media/Device.h"

// The platform offers one plain vibration; durations and patterns map onto it.
void Vibration::Vibrate() { engine::Handheld::Vibrate(); }
void Vibration::Vibrate(int64_t /*milliseconds*/) { engine::Handheld::Vibrate(); }
void Vibration::Vibrate(const std::vector<int64_t>& /*pattern*/, int /*repeat*/) { engine::Handheld::Vibrate(); }
void Vibration::Cancel() {}
