#pragma once
// The crash-test classes the car state calls: the finish zone's sliding camera, the fall detection,
// the end-camera slide, the look-at camera and the level's car container.
#include "game/crashtests/ui/CameraSlides.h"
#include "game/crashtests/ui/CarContainer.h"
#include "game/crashtests/ui/FinishTrigger.h"
