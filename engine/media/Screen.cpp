/*
 * Keeps a simulated screen in one record that all the static accessors share through S(). Size
 * changes go through SetSize, which also rewrites the safe area, so a custom safe area has to be
 * set after the size.
 */
#include "engine/media/Screen.h"

#include "engine/core/RuntimeEpoch.h"

namespace engine {
namespace {
struct ScreenState {
  int width = 1920, height = 1080;
  float dpi = 400.f;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  Rect safe{0, 0, 1920, 1080};
  bool fullScreen = true;
  int sleepTimeout = -2;  // the system's setting
};
// Each fresh runtime (a test) starts from the default screen.
ScreenState& S() {
  static ScreenState s;
  static RuntimeEpoch epoch;
  if (epoch.Renewed()) s = ScreenState{};
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { S().orientation = o; }
Rect Screen::safeArea() { return S().safe; }
// The refresh rate is a constant 60 and follows no setter.
Resolution Screen::currentResolution() { return {S().width, S().height, 60}; }
bool Screen::fullScreen() { return S().fullScreen; }
void Screen::SetResolution(int w, int h, bool full) {
  // Brings the same lower limit and safe-area reset as a direct size change.
  SetSize(w, h);
  S().fullScreen = full;
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

void Screen::SetSize(int w, int h) {
  // Keeps both sides at least one pixel, so code dividing by them gets no zero: 0 x 720 becomes 1
  // x 720, and so does the safe area.
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  S().width = w;
  S().height = h;
  S().safe = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetSafeArea(const Rect& area) { S().safe = area; }
void Screen::ResetForTests() { S() = ScreenState{}; }

}  // namespace engine
