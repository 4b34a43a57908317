/*
 * Plays the loaded scene in a window until the window closes, a stop signal arrives, the script
 * quits or the run's length is reached. Each pass pumps events, runs the script commands that are
 * due, steps the engine once, draws, then presents. The step is constant when a frame rate was
 * given and measured from the steady clock otherwise. A screenshot is saved inside the loop at its
 * set time, or after the loop when none was set.
 */
#include "app/crashgame/window/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>

#include "app/crashgame/StopSignals.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Time.h"
#include "engine/render/Png.h"
#include "engine/render/Window.h"

namespace crashgame::window {
namespace {

// A stall (a dragged window, a slow first frame) becomes one long frame, not a jump through the game.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr double kEpsilon = 1e-6;

bool Save(const engine::render::Window& w, const std::string& path, std::ostream& err) {
  std::string why;
  if (!engine::render::WritePng(path, w.ReadPixels(), &why)) {
    err << "crashgame: cannot write the screenshot '" << path << "': " << why << '\n';
    return false;
  }
  return true;
}

}  // namespace

Outcome Play(const Options& o, engine::PlayScript& script, std::ostream& err, std::string* why) {
  engine::render::Window w;
  const bool fixedSteps = o.fpsSet;
  if (!w.Open("Crash Game", o.width, o.height, !fixedSteps, why)) return Outcome::NotOpened;

  const bool wantShot = !o.screenshot.empty();
  bool shot = false, failed = false;
  const float dt = 1.f / o.fps;
  // With fixed steps the run has as many frames as headless; otherwise it follows the wall clock.
  const long frames = o.secondsSet ? std::lround(std::ceil(o.seconds * o.fps - 1e-4)) : -1;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (long f = 0;; ++f) {
    if (!w.PumpEvents() || StopSignals::Requested()) break;
    double now = engine::Time::realtimeSinceStartup();
    // With fixed steps the frame count decides: 0.5 s at 60 fps gives ceil(30 - 0.0001) = 30
    // frames, and -1 means no limit.
    if (fixedSteps ? (frames >= 0 && f >= frames) : (o.secondsSet && now >= o.seconds - kEpsilon)) break;
    engine::PlayScript::BeginFrame();
    script.RunDue(now);
    if (script.quitRequested()) break;
    float step = dt;
    if (!fixedSteps) {
      Clock::time_point t = Clock::now();
      step = std::clamp(std::chrono::duration<float>(t - last).count(), 0.f, kMaxFrameSeconds);
      // Moves on by the full time even when the step was clamped, so a 0.5 s stall advances the
      // game 0.1 s and the rest is dropped.
      last = t;
    }
    engine::Loop::StepFrame(step);
    w.Draw();
    if (wantShot && !shot && o.screenshotAt >= 0 && engine::Time::realtimeSinceStartup() >= o.screenshotAt - kEpsilon) {
      // Set before saving, so a failed write is not tried again on each later frame.
      shot = true;
      failed = !Save(w, o.screenshot, err);
    }
    w.Present();
  }
  if (wantShot && !shot) {
    // A negative time asks for a picture of the final state, which is drawn afresh because the
    // last frame was already presented.
    if (o.screenshotAt < 0) {
      w.Draw();
      failed = !Save(w, o.screenshot, err);
    } else {
      err << "crashgame: the run ended before the screenshot at " << o.screenshotAt << " s\n";
      failed = true;
    }
  }
  return failed ? Outcome::Failed : Outcome::Played;
}

}  // namespace crashgame::window
