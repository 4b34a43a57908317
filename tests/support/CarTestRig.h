/*
 * Builds a complete car from code, so that tests need no scene or prefab. A spec supplies the
 * sizes and mass, and the builder hangs the chassis, centre of mass and wheels under one root that
 * carries the rigidbody. The controller type is a template parameter, and a hook lets the caller
 * change the root just before that controller is added.
 */
#pragma once
// A plain four-wheeled car for tests and benchmarks: body, chassis box, centre of mass, four wheels,
// then the controller (last, so that it finds its wheels when it wakes).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarChassis.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarWheel.h"

namespace engine::test {

// Positions are local to the car's root. The wheel offsets are half distances: the defaults put
// the wheels 1.6 apart across the car and 2.7 from front to rear.
struct CarSpec {
  float mass = 1350.f;
  Vector3 chassisSize{1.8f, 0.6f, 4.2f};
  Vector3 chassisCenter{0.f, 0.55f, 0.f};
  Vector3 com{0.f, 0.25f, 0.f};
  float wheelX = 0.8f, wheelZ = 1.35f, wheelY = 0.4f;
  float radius = 0.35f;
};

template <class Ctrl = CarController>
Ctrl* BuildCar(const std::string& name, const Vector3& at, float yawDeg = 0.f, const CarSpec& spec = {},
               const std::function<void(GameObject*)>& beforeController = {}) {
  GameObject* root = GameObject::Create(name);
  root->transform()->SetPositionAndRotation(at, Quaternion::Euler(0.f, yawDeg, 0.f));
  auto* rb = root->AddComponent<Rigidbody>();
  rb->SetMass(spec.mass);
  rb->SetAngularDrag(0.05f);
  GameObject* chassis = GameObject::Create("Chassis", root->transform());
  auto* box = chassis->AddComponent<BoxCollider>();
  box->SetSize(spec.chassisSize);
  box->SetCenter(spec.chassisCenter);
  chassis->AddComponent<CarChassis>();
  GameObject* com = GameObject::Create("COM", root->transform());
  com->transform()->SetLocalPosition(spec.com);
  const char* names[4] = {"FL", "FR", "RL", "RR"};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create(names[i], root->transform());
    // Even indices are left and the first two are front, matching the names: 0 (FL) lands at x
    // -0.8, z 1.35 and 3 (RR) at x 0.8, z -1.35.
    float x = (i % 2 == 0) ? -spec.wheelX : spec.wheelX;
    float z = i < 2 ? spec.wheelZ : -spec.wheelZ;
    w->transform()->SetLocalPosition({x, spec.wheelY, z});
    auto* wc = w->AddComponent<WheelCollider>();
    wc->radius = spec.radius;
    wc->suspensionDistance = 0.2f;
    wc->suspensionSpring = {35000.f, 3500.f, 0.5f};
    wc->forceAppPointDistance = 0.15f;
    w->AddComponent<CarWheel>();
  }
  // The last point at which the caller can add or change parts that the controller should find on
  // waking.
  if (beforeController) beforeController(root);
  auto* ctrl = root->AddComponent<Ctrl>();
  // Assigned after the component is added, so a controller cannot count on COM while it wakes.
  ctrl->COM = com->transform();
  return ctrl;
}

}  // namespace engine::test
