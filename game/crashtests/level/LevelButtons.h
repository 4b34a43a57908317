#pragma once
// What the level canvas's buttons do in a crash test: start the run, or leave it for the same level,
// the garage or the menu. The scene kit binds the canvas buttons to a controller that implements this.
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

class LevelButtons {
 public:
  virtual ~LevelButtons() = default;
  virtual void StartPressed() = 0;
  virtual void Restart() = 0;
  virtual void Quit2Garage() = 0;
  virtual void Quit2Menu() = 0;
};

namespace crashtests {
inline constexpr const char* kGarageScene = "garage 1";
inline constexpr const char* kMenuScene = "garage";
// Loads `scene` (the current level again when none) through the persistent loader, hiding `hideFirst`.
void Leave(std::optional<std::string> scene, engine::GameObject* hideFirst = nullptr);
}  // namespace crashtests
