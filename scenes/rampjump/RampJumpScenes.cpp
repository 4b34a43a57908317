/*
 * Holds the ramp-jump maps as data and builds a scene from one of them. Register ties each map
 * name to a builder that looks up the map's row, then lays the ground, car, ramp, trigger zones
 * and crates from its numbers. The controller and its canvas come last, once the car exists for
 * the camera to start from. A new map needs a row in the table and its name in kMaps.
 */
#include "scenes/rampjump/RampJumpScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/crashtests/rampjump/DownForceSwitcher.h"
#include "game/crashtests/rampjump/LaunchTrigger.h"
#include "game/crashtests/rampjump/RampJumpGameController.h"
#include "game/crashtests/vortelk/V_Obstable.h"
#include "scenes/crashtests/CrashTestKit.h"
#include "scenes/rampjump/RampJumpCanvas.h"
#include "scenes/rampjump/RampJumpServices.h"
#include "scenes/vortelk/VortelkCamera.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::rampjump {

namespace {

// One map: where the ramp stands, how high its lip is, and what waits in the landing zone.
struct Obstacle {
  Vector3 at;
  Vector3 size;
  int points;
};
struct Map {
  const char* name;
  float rampZ;
  float rampLength;
  float rampHeight;
  bool downForce;  // a zone before the ramp pressing the car onto the road, switched off at the ramp's foot
  std::vector<Obstacle> obstacles;
};

constexpr float kCrateMass = 40.f;

// A wall of crates across the landing zone; the middle ones are worth the most.
std::vector<Obstacle> CrateWall(float z, int columns, int rows, int basePoints) {
  std::vector<Obstacle> out;
  const Vector3 size{1.5f, 1.5f, 1.5f};
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      // Centres the row on x 0: seven columns run from -4.8 to 4.8. The step of 1.6 leaves a gap
      // of 0.1 between crates 1.5 wide.
      float x = (static_cast<float>(col) - static_cast<float>(columns - 1) / 2.f) * 1.6f;
      int centre = std::abs(col - columns / 2);
      // The lowest row's centre at 0.75 puts its underside at y 0, and later rows rest on it. The
      // cap of 2 keeps the multiplier at 1 or more: with seven columns and a base of 10, column 3
      // is worth 30, columns 2 and 4 are worth 20 and the rest 10.
      out.push_back({{x, 0.75f + 1.5f * static_cast<float>(row), z}, size, basePoints * (3 - std::min(centre, 2))});
    }
  }
  return out;
}

const Map& MapNamed(const std::string& name) {
  static const std::vector<Map> maps = {
      {"RampJump1", 120.f, 30.f, 5.f, false, CrateWall(190.f, 7, 2, 10)},
      {"RampJump2", 150.f, 25.f, 7.f, true, [] {
         // Two walls in one list, 5 crates and then 21, so the crate numbers run on from 0 to 25.
         auto near = CrateWall(240.f, 5, 1, 10);
         auto far = CrateWall(262.f, 7, 3, 15);
         near.insert(near.end(), far.begin(), far.end());
         return near;
       }()},
  };
  for (const Map& m : maps) {
    if (name == m.name) return m;
  }
  // An unknown name gets the first map, so the returned reference is valid for any input.
  return maps.front();
}

void PlaceObstacle(const Obstacle& o, int index) {
  GameObject* crate = crashtests::Block("Crate" + std::to_string(index), o.at, o.size);
  auto* body = crate->AddComponent<engine::Rigidbody>();
  body->SetMass(kCrateMass);
  auto* obstacle = crate->AddComponent<V_Obstable>();
  obstacle->points = o.points;
  obstacle->isSleeping = true;
}

void BuildMap(const Map& m) {
  EnsureServices();
  crashtests::Ground();
  CarPhysicsController* car = DrivenCar({0, 1.f, 0});
  crashtests::LoaderAndContainer(car);
  crashtests::Ramp("Ramp", m.rampZ, m.rampLength, m.rampHeight);
  const float lipZ = m.rampZ + m.rampLength;
  // The zone is 2 deep and ends at the lip, with its underside at lip height: on RampJump1 it
  // covers z 148 to 150 and y 5 to 9.
  crashtests::TriggerBox("LaunchZone", {0, m.rampHeight + 2.f, lipZ - 1.f}, {12, 4, 2})->AddComponent<LaunchTrigger>();
  if (m.downForce) {
    // On RampJump2, with the ramp at z 150, the zones are centred at z 105 and 145. Both use the
    // same component, and ExitTrigger marks the second as the one that switches off.
    crashtests::TriggerBox("DownForceOn", {0, 2, m.rampZ - 45.f}, {30, 4, 2})->AddComponent<DownForceSwitcher>();
    auto* off = crashtests::TriggerBox("DownForceOff", {0, 2, m.rampZ - 5.f}, {30, 4, 2})->AddComponent<DownForceSwitcher>();
    off->ExitTrigger = true;
  }
  for (size_t i = 0; i < m.obstacles.size(); ++i) PlaceObstacle(m.obstacles[i], static_cast<int>(i));

  auto* game = GameObject::Create("RampJumpGameController")->AddComponent<RampJumpGameController>();
  // DrivenCar can return null, in which case the camera starts from the origin.
  game->playerCamera = vortelk::FollowCamera(car ? car->transform()->position() : Vector3::zero);
  MakeCanvas(game);
}

}  // namespace

void Register() {
  RegisterScorePopup();
  for (const char* name : kMaps) {
    // The captured name points at a string literal in kMaps, so it outlives the registration.
    engine::SceneManager::Register(name, [name](engine::Scene&) { BuildMap(MapNamed(name)); });
  }
}

}  // namespace scenes::rampjump
