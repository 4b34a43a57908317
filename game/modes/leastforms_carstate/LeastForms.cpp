// Arena-mode classes the car code calls, in their least forms (headers only).
#include "game/modes/leastforms_carstate/ChallengeManagerIngame.h"
#include "game/modes/leastforms_carstate/FallCarsMapGenerator.h"
