#pragma once
// The crash-test classes the car state calls: the finish zone's sliding camera, the fall detection,
// the end-camera slide, the look-at camera and the level's car container. One place to point at the
// crash tests' own headers.
#include "game/crashtests/leastforms_carstate/CamSlide.h"
#include "game/crashtests/leastforms_carstate/CameraFollow.h"
#include "game/crashtests/leastforms_carstate/CarContainer.h"
#include "game/crashtests/leastforms_carstate/FallDetection.h"
#include "game/crashtests/leastforms_carstate/FinishTrigger.h"
