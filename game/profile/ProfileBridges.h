#pragma once
// The platform calls the profile makes for the graphics level and the daily popup: device memory,
// quality level, render resolution, the car-physics package's skid marks and particle effects, and
// the local date. Each slot starts out calling the engine; tests put recorders in instead.
#include <functional>
#include <string>
#include <utility>

struct ProfileBridges {
  // Device system memory in MB.
  static std::function<int()> systemMemorySize;
  // Applies a graphics level: engine quality level (without expensive changes), render resolution
  // (full screen), car-physics skid marks and particle effects.
  static std::function<void(int)> setQualityLevel;
  static std::function<void(int, int)> setResolution;
  static std::function<void(bool)> setSkidmarks;
  static std::function<void(bool)> setParticles;
  // The screen's resolution as recorded when the game started.
  static std::function<std::pair<int, int>()> mainResolution;
  // Today's local date as "MM/dd/yyyy" (empty: the machine's local clock).
  static std::function<std::string()> today;

  // Every slot back to the engine.
  static void ResetForTests();
};
