#pragma once
// The map's player car as the missions, coins and panels reach it: through the level's car container.
#include <functional>

namespace engine {
class Collider;
class Component;
class Transform;
}  // namespace engine
class CarPhysicsController;

namespace freemode {

// The car container's car controller, or none while it holds no car.
CarPhysicsController* ContainerCar();
// Runs `act` once the container holds a car (at once when it does); dropped when `owner` is gone first.
void WhenContainerCarReady(engine::Component* owner, std::function<void()> act);
// Puts a car on a random player spawn point of the container; false without a container.
bool PutOnContainerSpawnPoint(engine::Transform* car);
// A collider of the player's car: its object, or the body it moves with, is tagged "Player".
bool IsPlayerCollider(const engine::Collider* other);
// The car controller among the collider's parents, or none.
CarPhysicsController* CarOf(const engine::Collider* other);

}  // namespace freemode
