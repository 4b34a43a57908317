#pragma once
// The phone's screen: size in pixels, density, orientation and the safe area. Settable for tests and by
// the runner; defaults to a 1920 x 1080 landscape screen with no notch.
#include "engine/media/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Resolution {
  int width = 0, height = 0, refreshRate = 60;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation o);
  // The part of the screen not covered by notches and rounded corners, in pixels.
  static Rect safeArea();
  static Resolution currentResolution();
  static bool fullScreen();
  static void SetResolution(int width, int height, bool fullScreen);
  static int sleepTimeout();  // -1: never sleep (the engine's "NeverSleep")
  static void SetSleepTimeout(int value);

  // Test and runner side. Setting the size resets the safe area to the full screen.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(const Rect& area);
  static void ResetForTests();
};

}  // namespace engine
