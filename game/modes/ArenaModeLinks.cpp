// Arena-mode classes the car code calls, in their least forms (headers only).
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/FallCarsMapGenerator.h"
