// The crash-test classes the car code calls, in their least forms (headers only).
#include "game/crashtests/leastforms_carstate/CamSlide.h"
#include "game/crashtests/leastforms_carstate/CameraFollow.h"
#include "game/crashtests/leastforms_carstate/FallDetection.h"
#include "game/crashtests/leastforms_carstate/FinishTrigger.h"
