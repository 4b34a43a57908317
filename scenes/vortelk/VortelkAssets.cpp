/*
 * Registers the crash-launch assets under resource paths, each with a function that builds it in
 * code. Effects, skidmarks and cars are prefabs; the settings and the vehicle list are records
 * whose builders load those prefabs by path. The prefabs are therefore registered ahead of the
 * records that use them, and a path has to be spelled the same in both places. Both cars come from
 * one BuildCar, which differs only by the CarSpec it is given.
 */
#include "scenes/vortelk/VortelkAssets.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/crashtests/vortelk/V_CarController.h"
#include "game/crashtests/vortelk/V_PlayerVehicles.h"
#include "game/crashtests/vortelk/V_Settings.h"
#include "game/crashtests/vortelk/V_Skidmarks.h"
#include "scenes/cars/DamageCar.h"

using engine::GameObject;
using engine::Vector3;

namespace scenes::vortelk {

namespace {

// The wheels are placed from the body size, so changing it also moves them. Only the two rear
// wheels are driven, so the buggy's 600 per wheel makes 1200 in all.
struct CarSpec {
  const char* path;
  Vector3 body;       // size, m
  float mass;         // kg
  float motorTorque;  // per driven wheel
  float boostTorque;
};
constexpr CarSpec kBuggy{"Vortelk/Buggy", {1.7f, 0.8f, 3.6f}, 900.f, 600.f, 1500.f};
constexpr CarSpec kTruck{"Vortelk/Truck", {2.1f, 1.3f, 4.8f}, 1800.f, 1100.f, 2500.f};
constexpr float kWheelRadius = 0.4f;

// Each effect is a particle system with its default settings, so the path is all that tells one
// from another.
void Effect(const std::string& path) {
  engine::Resources::RegisterPrefab(path, [](GameObject& root) { root.AddComponent<engine::ParticleSystem>(); });
}

void BuildCar(GameObject& root, const CarSpec& spec) {
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(spec.mass);
  root.AddComponent<engine::BoxCollider>()->SetSize(spec.body);
  GameObject* shell = GameObject::Create("Body", root.transform());
  // The visible shell is 2% smaller than the collider, so it sits just inside it. It is subdivided
  // because a plain box has vertices only at its corners, leaving nothing in between for a dent to
  // move.
  shell->AddComponent<engine::MeshFilter>()->SetMesh(cars::SubdividedBox(spec.body * 0.98f, 6));
  shell->AddComponent<engine::MeshRenderer>();
  GameObject* com = GameObject::Create("COM", root.transform());
  // The point lies 0.3 m below the middle of the body; a lower centre of mass makes a car harder
  // to roll over.
  com->transform()->SetLocalPosition({0, -0.3f, 0});
  auto* car = root.AddComponent<V_CarController>();
  // Reset comes before the assignments below, so whatever it sets cannot overwrite this car's
  // torques, wheels or centre of mass.
  car->Reset();
  car->COM = com->transform();
  car->motorTorque = spec.motorTorque;
  car->boostTorque = spec.boostTorque;
  // For the buggy this gives x 0.75, y -0.3 and z 1.2. With a radius of 0.4 the wheels reach down
  // to -0.7 while the body ends at -0.4, so 0.3 m of clearance remains before suspension travel;
  // the truck gets the same.
  const float x = spec.body.x / 2 - 0.1f, z = spec.body.z / 2 - 0.6f, y = -spec.body.y / 2 + 0.1f;
  for (Vector3 at : {Vector3{-x, y, z}, Vector3{x, y, z}, Vector3{-x, y, -z}, Vector3{x, y, -z}}) {
    GameObject* w = GameObject::Create("WheelCollider", root.transform());
    w->transform()->SetLocalPosition(at);
    auto* wc = w->AddComponent<engine::WheelCollider>();
    wc->radius = kWheelRadius;
    wc->suspensionDistance = 0.25f;
    // The visible wheel is a sibling of its collider, starting at the same spot, so the model can
    // be moved and spun without disturbing the collider.
    GameObject* model = GameObject::Create("Wheel", root.transform());
    model->transform()->SetLocalPosition(at);
    V_CarController::Wheel wheel;
    wheel.wheelCollider = wc;
    wheel.wheelModel = model->transform();
    // The front pair has positive z and is listed first, so the last two wheels are the ones that
    // receive torque.
    wheel.canTorque = at.z < 0;  // rear drive
    car->wheels.push_back(wheel);
  }
  // Only the shell is listed for deformation; the wheel models and the box collider are not.
  car->deformableMeshFilters = {engine::Ref<engine::MeshFilter>(shell->GetComponent<engine::MeshFilter>())};
}

}  // namespace

void RegisterAssets() {
  Effect("Vortelk/Effects/Collision");
  Effect("Vortelk/Effects/Speeding");
  Effect("Vortelk/Effects/WheelDust");
  Effect("Vortelk/Effects/Boost");
  engine::Resources::RegisterPrefab("Vortelk/Skidmarks", [](GameObject& root) {
    root.AddComponent<engine::MeshFilter>();
    root.AddComponent<engine::MeshRenderer>();
    root.AddComponent<V_Skidmarks>();
  });
  // The prefabs are loaded inside the builder, by the paths registered above, so a renamed effect
  // has to be changed here too.
  engine::Resources::RegisterRecord<V_Settings>(V_Settings::kResource, [] {
    auto s = std::make_shared<V_Settings>();
    s->SkidmarksManager = engine::Resources::Load<engine::Prefab>("Vortelk/Skidmarks");
    s->collisionParticles = engine::Resources::Load<engine::Prefab>("Vortelk/Effects/Collision");
    s->speedingParticles = engine::Resources::Load<engine::Prefab>("Vortelk/Effects/Speeding");
    s->wheelParticles = engine::Resources::Load<engine::Prefab>("Vortelk/Effects/WheelDust");
    s->boostParticles = engine::Resources::Load<engine::Prefab>("Vortelk/Effects/Boost");
    s->engineClip = engine::AudioClip::Create("Vortelk Engine", 2.f);
    s->engineStartClip = engine::AudioClip::Create("Vortelk Engine Start", 1.2f);
    s->boostClip = engine::AudioClip::Create("Vortelk Boost", 3.f);
    s->wheelSkidClip = engine::AudioClip::Create("Vortelk Skid", 1.f);
    s->windClip = engine::AudioClip::Create("Vortelk Wind", 4.f);
    s->crashClip = {engine::AudioClip::Create("Vortelk Crash 1", 0.8f), engine::AudioClip::Create("Vortelk Crash 2", 0.9f),
                    engine::AudioClip::Create("Vortelk Crash 3", 1.1f)};
    s->purchaseClip = engine::AudioClip::Create("Vortelk Button", 0.2f);
    s->countingPointsAudioClip = engine::AudioClip::Create("Vortelk Counting", 0.5f);
    s->labelSlideAudioClip = engine::AudioClip::Create("Vortelk Slide", 0.4f);
    return s;
  });
  // The specs are constants that live for the whole program, so the builders can use them whenever
  // a car is made.
  engine::Resources::RegisterPrefab(kBuggy.path, [](GameObject& root) { BuildCar(root, kBuggy); });
  engine::Resources::RegisterPrefab(kTruck.path, [](GameObject& root) { BuildCar(root, kTruck); });
  // Each entry pairs a car prefab with its price: 0 for the buggy, kTruckPrice for the truck.
  engine::Resources::RegisterRecord<V_PlayerVehicles>(V_PlayerVehicles::kResource, [] {
    auto list = std::make_shared<V_PlayerVehicles>();
    list->vehicles = {{engine::Resources::Load<engine::Prefab>(kBuggy.path), 0},
                      {engine::Resources::Load<engine::Prefab>(kTruck.path), kTruckPrice}};
    return list;
  });
}

}  // namespace scenes::vortelk
