#pragma once
// The walk-in garages are short lists on one builder: a hall of a size with real cars along its back
// wall, the player on foot at its front, and the on-foot interface of `GarageController`. The
// customisation garage "menu" is one more builder (CustomGarage.cpp).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector3.h"
#include "scenes/garage/GarageKit.h"

class CarPhysicsController;
class GarageController;

namespace scenes::walkin {

struct WalkInSpec {
  const char* scene;
  const char* title;            // what the hall's sign says
  std::vector<const char*> cars;  // car ids of the car-model table, left to right
  float width, depth;           // the hall's floor, metres
};

// Builds the walk-in garage of `spec` into the scene being loaded.
GarageController* BuildWalkInGarage(const WalkInSpec& spec);
void BuildCustomGarage();

// The garages the crash tests leave to, in their build order (each one's get-in opens the next scene).
void Register();
// "angar" and "menu", after every other scene, so no build index before them moves.
void RegisterLate();

inline constexpr const char* kCustomGarage = "menu";

// Shared by the builders: a car of the car-model table standing still at `at` (none, logged, for an
// unknown id), the hall's floor and walls, and the canvas over the garage's services.
CarPhysicsController* ShowroomCar(engine::Transform* parent, const std::string& id, engine::Vector3 at, float yaw);
void Hall(float width, float depth);
// Fills ui.canvas and the services; returns the canvas.
engine::GameObject* GarageCanvas(scenes::garage::GarageUi& ui);

}  // namespace scenes::walkin
