#pragma once
// What the free-mode tests stand on: the profile, the mission zones, a player car held by a car holder,
// and missions built from a list of points.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/MissionsContainer.h"
#include "game/modes/missions_checkpoints/CheckPointsContainer.h"
#include "game/modes/missions_checkpoints/MissionController.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "scenes/freemode/MapKit.h"
#include "scenes/profile/ProfileObjects.h"

namespace freemode_test {

// A player car: a floating body with one box, tagged "Player", held by the level.
inline CarPhysicsController* HeldPlayerCar(engine::Vector3 at = {0, 1, -20}) {
  engine::GameObject* g = engine::GameObject::Create("KNIGHT");
  g->SetTag("Player");
  g->transform()->SetPosition(at);
  g->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  g->AddComponent<engine::BoxCollider>()->SetSize({2, 1.4f, 4.4f});
  auto* car = g->AddComponent<CarPhysicsController>();
  // The level's car container, set up as a scene sets it: its car first, then switched on where the car stands.
  engine::GameObject* holder = engine::GameObject::Create("CarContainer");
  holder->SetActive(false);
  holder->transform()->SetPosition(at);
  holder->AddComponent<CarContainer>()->currCarControllerV3 = car;
  holder->SetActive(true);
  return car;
}

struct MissionSpec {
  int id = 1;
  std::vector<engine::Vector3> points{{0, 0, 0}, {0, 0, 50}};
  int time2 = 20, time3 = 10;
  float reward1 = 100, reward2 = 200, reward3 = 300;
};

inline MissionController* AddMission(MissionsContainer* container, const MissionSpec& s) {
  engine::GameObject* g = engine::GameObject::Create("Mission" + std::to_string(s.id), container->transform());
  for (size_t i = 0; i < s.points.size(); ++i) {
    engine::GameObject::Create("Point" + std::to_string(i), g->transform())->transform()->SetPosition(s.points[i]);
  }
  g->AddComponent<CheckPointsContainer>();
  auto* m = g->AddComponent<MissionController>();
  m->MissionId = s.id;
  m->Mission_Time2 = s.time2;
  m->Mission_Time3 = s.time3;
  m->Mission_Reward1 = s.reward1;
  m->Mission_Reward2 = s.reward2;
  m->Mission_Reward3 = s.reward3;
  return m;
}

// The profile, the session and the zone templates.
inline void Services() {
  scenes::profile::AddProfileObjects();
  scenes::freemode::RegisterResources();
}

}  // namespace freemode_test
