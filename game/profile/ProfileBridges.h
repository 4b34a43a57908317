#pragma once
// Calls the profile makes into platform modules that do not exist yet (device facts, quality and
// screen, car-physics effects, the local date). Each is a plain function slot: the owner fills it when it starts, tests
// fill it with recorders. An empty slot does nothing (and a getter gives the fallback noted).
#include <functional>
#include <string>
#include <string_view>

struct ProfileBridges {
  // Device system memory in MB (empty: 0, which picks the lowest graphics level).
  static inline std::function<int()> systemMemorySize;
  // Applies a graphics level: engine quality level, render resolution (full screen), car-physics skid
  // marks and particle effects.
  static inline std::function<void(int)> setQualityLevel;
  static inline std::function<void(int, int)> setResolution;
  static inline std::function<void(bool)> setSkidmarks;
  static inline std::function<void(bool)> setParticles;
  // The resolution the dynamic-resolution component recorded at its start.
  static inline std::function<std::pair<int, int>()> mainResolution;
  // Today's local date as "MM/dd/yyyy" (empty: the machine's local clock).
  static inline std::function<std::string()> today;

  static void ResetForTests() {
    systemMemorySize = {};
    setQualityLevel = {};
    setResolution = {};
    setSkidmarks = {};
    setParticles = {};
    mainResolution = {};
    today = {};
  }
};
