#pragma once
// A bare arena level for trying the car state: ground, two player spawn points, the single-player and
// derby managers, the chase camera, the driving panel and the spawner of the selected car.
namespace scenes::carmodels {

inline constexpr const char* kArenaTestScene = "ArenaCarTest";

struct ArenaTestLayout {
  static constexpr float kSpawnZ = 0.f;
  static constexpr float kSpawnX[2] = {-6.f, 6.f};
  static constexpr float kSpawnHeight = 0.6f;
};

// Registers the scene and the car models it spawns.
void RegisterArenaTestScene();

}  // namespace scenes::carmodels
