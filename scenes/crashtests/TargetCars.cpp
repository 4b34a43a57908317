/*
 * Places standing cars across the track under one container object. Each car goes through Twin,
 * which strips its health and parents it; the targets are also switched off and collected, and the
 * container component receives that list last, when it is complete.
 */
#include "scenes/crashtests/TargetCars.h"

#include "engine/core/Transform.h"
#include "game/crashtests/new2/HeadOnWallPreImpactTrigger.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "scenes/crashtests/CrashTestKit.h"

namespace scenes::crashtests {

namespace {
// A standing twin of the player's car: a model without hit points (those would retag it "AI").
CarPhysicsController* Twin(const std::string& name, const engine::Vector3& at, engine::Transform* holder) {
  // The yaw of 90 degrees turns the car broadside to the track, which runs along z.
  CarPhysicsController* t = Car(name, at, 90.f, false);
  if (auto* health = t->GetComponent<CarHealth>()) engine::Destroy(health);
  // The second argument keeps the car's world position while it changes parent.
  t->gameObject()->transform()->SetParent(holder, true);
  return t;
}
}  // namespace

engine::GameObject* TargetCars(const std::vector<engine::Vector3>& at, const std::vector<engine::Vector3>& scenery) {
  engine::GameObject* holder = engine::GameObject::Create("FinishCarContainer");
  std::vector<engine::Ref<engine::GameObject>> models;
  for (const engine::Vector3& p : at) {
    CarPhysicsController* t = Twin(kCarModel, p, holder->transform());
    t->gameObject()->SetActive(false);
    models.emplace_back(t->gameObject());
  }
  for (const engine::Vector3& p : scenery) Twin("StandingCar", p, holder->transform());
  // Only the targets go into the list; the scenery cars are children of the container but can't be
  // picked from it.
  holder->AddComponent<finishCarContainer>()->cars = std::move(models);
  return holder;
}

}  // namespace scenes::crashtests
