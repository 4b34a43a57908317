#pragma once
// Game and real time of the loop. Game time scales with timeScale; real (unscaled) time does not.
namespace engine {

class Time {
 public:
  static float deltaTime();          // inside FixedUpdate: fixedDeltaTime
  static float unscaledDeltaTime();
  static float time();               // game time at the start of this frame (fixed time inside FixedUpdate)
  static float unscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static float maximumDeltaTime();        // cap on one frame's game delta (default 1/3 s)
  static void SetMaximumDeltaTime(float seconds);
  static float realtimeSinceStartup();
  static long frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
