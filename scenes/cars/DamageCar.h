#pragma once
// The shared drivable car: a body with its rigid body, mesh collider and dentable mesh, body parts on
// hinges, wheels, windows, smoke, fire and explosion, with its damage components; and the resources the
// damage code loads ("Material_Preload" masks and window materials, "BotCanvas").
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/media/Mesh.h"

namespace engine {
class CarController;
}

namespace scenes::cars {

inline constexpr const char* kMaterialFolder = "Material_Preload";
inline constexpr const char* kBotCanvas = "BotCanvas";
inline constexpr int kMaskCount = 10;

// Body size (m) and mass (kg).
inline constexpr float kBodyWidth = 1.8f, kBodyHeight = 1.0f, kBodyLength = 4.2f;
inline constexpr float kBodyMass = 1200.f;
inline constexpr float kMaxHitPoints = 100.f;
// Centre of mass in the car's frame: low, on the axis, about 0.5 m above the road the wheels stand on.
inline constexpr engine::Vector3 kCenterOfMass{0.f, -0.45f, 0.f};

struct CarOptions {
  int bodySegments = 8;      // subdivisions of each body face (visible mesh)
  int colliderSegments = 3;  // subdivisions of the collider mesh
  std::string tag = "Player";
  bool withPlayerScript = true;
  float maxHitPoints = kMaxHitPoints;
};

// A box mesh centred on the origin, each face split into segments × segments quads.
std::shared_ptr<engine::Mesh> SubdividedBox(engine::Vector3 size, int segments);

// Adds the controller; the car's own controller type is given by the caller.
using AddController = std::function<engine::CarController*(engine::GameObject& car)>;

// Builds the car under `root` (used as a prefab builder: creation callbacks run after it is built).
void BuildCar(engine::GameObject& root, const CarOptions& options, const AddController& addController);

// Registers "Material_Preload/..." (ten masks, "Windows_Dead", "Windows_Normal") and "BotCanvas".
void RegisterCarResources();
// The seated dummy and the ragdoll thrown out at a wall, as every drivable car carries them.
void AddDummy(engine::GameObject& car);

}  // namespace scenes::cars
