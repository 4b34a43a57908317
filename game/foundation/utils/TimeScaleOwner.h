#pragma once
// The one owner of the global time scale during a level. Slow motion, the pause and the frozen result
// screen ask it, and it sets the engine's scale from what stands: frozen or paused 0, else the running
// slow motion, else 1. So the end of a slow motion never undoes a pause or the freeze, a slow motion
// that ended during a pause is not brought back by the resume, and a scene load clears everything.
class TimeScaleOwner {
 public:
  // Starts a slow motion at `scale`, replacing any running one; returns its id.
  static int BeginSlowMotion(float scale);
  // Ends slow motion `id` if it is still the running one (a later one keeps running).
  static void EndSlowMotion(int id);
  static void Pause();
  static void Resume();
  // The result screen: time stops until the next scene load.
  static void Freeze();
  // Back to normal time (a scene load, a replay).
  static void Reset();

  static bool paused();
  static bool frozen();
  // The running slow motion's scale, or 1.
  static float slowMotion();

 private:
  static void Apply();
};
