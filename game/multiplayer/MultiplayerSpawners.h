#pragma once
// The online match's spawner: creates this device's networked car (derby cars on a circle round the
// arena centre in actor order, facing it; free-ride cars at the spawn point farthest from the cars
// present), holds it for the HUD and the mode rules, runs the callbacks that waited for it, tells the
// party controller this device has loaded, and replaces the car on a free-ride respawn.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CarHealth;
class CarPhysicsController;

class MultiplayerSpawners : public Common::Utils::ComponentSingleton<MultiplayerSpawners> {
 public:
  engine::Ref<engine::Transform> spawnCenter;  // the derby circle's centre; none: this object
  std::vector<engine::Ref<engine::Transform>> carsSpawnPositions;  // free-ride spawn points
  float radius = 10.f;

  engine::Ref<CarPhysicsController> PlayerController;
  engine::Ref<CarHealth> PlayerCarHealth;
  engine::Ref<engine::GameObject> PlayerCar;

  static void AddCallbackOnPlayerCarSpawn(engine::Object* owner, std::function<void()> action);
  static engine::Event<>& onPlayerCarRespawned();
  // Free ride: the car goes and a new one comes at the free-ride spawn point.
  void RequestRespawnCar();
  // Holds the car and runs the kept callbacks (the first spawn's end; also for a car placed by hand).
  void PlayerCarSpawned(engine::GameObject* car, CarPhysicsController* controller, CarHealth* health);

  struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  // Place i of n on the circle: 360 / n * i degrees from world forward towards world right, facing the centre.
  static Pose DerbyPose(const engine::Vector3& center, float radius, int index, int count);
  // The point whose nearest car is farthest (first on a tie); a random one without cars; none without points.
  static int FarthestPoint(const std::vector<engine::Vector3>& points, const std::vector<engine::Vector3>& cars);

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "MultiplayerSpawners"; }

 protected:
  void Init() override {}

 private:
  struct Pending {
    engine::Ref<engine::Object> owner;
    std::function<void()> action;
  };
  static std::vector<Pending>& pending();
  engine::Routine SpawnLater(float seconds);
  bool SpawnCar();
  void NotifySpawned();
  Pose SpawnPose() const;
  engine::Vector3 Center() const;
};
