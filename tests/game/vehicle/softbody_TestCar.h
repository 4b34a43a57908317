/*
 * Builds the cars, ground and walls that the soft-body tests share, entirely in code, so their
 * sizes, masses and health values are known exactly. The car can go on a new object or on the root
 * of a prefab, and the returned struct gives direct access to the parts the tests examine. The
 * pointers in it are plain and do not keep the objects alive, so they must not be used after a
 * reset or reload of the scene.
 */
#pragma once
// A second-package test car: a body with a deformable box mesh and convex mesh collider, wheels, a
// headlight and an engine (damageable), a bumper (movable) and a hood (detachable), and the damage
// component. Cars face +z.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/media/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/media/MeshFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/DetachableObject.h"
#include "engine/vehicle/secondpackage/MovableObject.h"
#include "game/vehicle/softbody/VehicleDamageController.h"

namespace softbody_test {

using namespace engine;
namespace sp = engine::secondpackage;

// Box surface as a grid of n x n quads per face.
inline std::shared_ptr<Mesh> BoxMesh(const Vector3& size, int n) {
  // Each face gets its own (n + 1) x (n + 1) vertices, so those along an edge exist once per face,
  // at the same place. With n = 8 that makes 6 x 81 = 486 vertices and 6 x 128 = 768 triangles.
  // The count n must be at least 1, as it is a divisor below.
  auto m = std::make_shared<Mesh>("CarBody");
  Vector3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = -1; sign <= 1; sign += 2) {
      int base = m->vertexCount();
      // The two directions across the face follow the axis in a circle: for z (2) they are x (0)
      // and y (1).
      int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
      for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
          float c[3];
          // Indexing from h.x needs x, y and z to lie one after another in Vector3.
          c[axis] = sign * (&h.x)[axis];
          // Runs evenly from minus to plus the half size. For a length of 4 and n = 8, i = 0 gives
          // -2, i = 1 gives -1.5 and i = 8 gives 2.
          c[a1] = -(&h.x)[a1] + 2.f * (&h.x)[a1] * static_cast<float>(i) / static_cast<float>(n);
          c[a2] = -(&h.x)[a2] + 2.f * (&h.x)[a2] * static_cast<float>(j) / static_cast<float>(n);
          m->vertices.push_back({c[0], c[1], c[2]});
        }
      }
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          int v = base + i * (n + 1) + j;
          // The corners go around the quad. With n = 8 the first one is 0, 1, 10, 9, as the next
          // row starts 9 vertices later.
          int quad[4] = {v, v + 1, v + n + 2, v + n + 1};
          // Swapping two opposite corners reverses the winding, so the faces on the two sides of
          // an axis point in opposite directions.
          if (sign > 0) std::swap(quad[1], quad[3]);
          m->triangles.insert(m->triangles.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
      }
    }
  }
  // Normals are worked out from the triangles, so this has to wait until the whole index list is
  // there.
  m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

struct TestCar {
  GameObject* root = nullptr;
  Rigidbody* body = nullptr;
  VehicleDamageController* damage = nullptr;
  sp::CarController* car = nullptr;
  MeshFilter* bodyMesh = nullptr;
  MeshCollider* bodyCollider = nullptr;
  sp::DamageableObject* headlight = nullptr;
  sp::DamageableObject* engine = nullptr;
  sp::MovableObject* bumper = nullptr;
  sp::DetachableObject* hood = nullptr;
};

inline const Vector3 kBodySize{1.8f, 1.f, 4.f};

// Builds the car on the given root (a prefab's root, or a new object).
inline TestCar BuildTestCarOn(GameObject* root, bool wheels = false, float mass = 1000.f) {
  TestCar t;
  t.root = root;
  t.body = t.root->AddComponent<Rigidbody>();
  t.body->SetMass(mass);
  GameObject* body = GameObject::Create("Body", t.root->transform());
  // Raised by half its height, the body has its underside level with the root.
  body->transform()->SetLocalPosition({0, 0.5f, 0});
  t.bodyMesh = body->AddComponent<MeshFilter>();
  t.bodyMesh->sharedMesh = BoxMesh(kBodySize, 8);
  t.bodyCollider = body->AddComponent<MeshCollider>();
  t.bodyCollider->SetConvex(true);
  t.bodyCollider->SetSharedMesh(t.bodyMesh->sharedMesh);

  GameObject* light = GameObject::Create("Headlight", t.root->transform());
  light->transform()->SetLocalPosition({0.6f, 0.6f, 1.95f});
  t.headlight = light->AddComponent<sp::DamageableObject>();
  // The two health values are chosen with the average in mind: 50 and 100, with the bumper counted
  // as 0, give 50 over three parts.
  t.headlight->Health = 50.f;
  GameObject* eng = GameObject::Create("Engine", t.root->transform());
  eng->transform()->SetLocalPosition({0.f, 0.5f, 1.4f});
  t.engine = eng->AddComponent<sp::DamageableObject>();
  t.engine->Health = 100.f;
  GameObject* bumper = GameObject::Create("Bumper", t.root->transform());
  bumper->transform()->SetLocalPosition({0.f, 0.3f, 2.05f});
  t.bumper = bumper->AddComponent<sp::MovableObject>();
  t.bumper->Health = 1000.f;  // body panels this strong never count in the average
  GameObject* hood = GameObject::Create("Hood", t.root->transform());
  // The panel is 0.04 thick and centred at 1.02, so it lies right on the body's top at y = 1. It
  // reaches from z = 0.85 to 1.95.
  hood->transform()->SetLocalPosition({0.f, 1.02f, 1.4f});
  hood->AddComponent<BoxCollider>()->SetSize({1.6f, 0.04f, 1.1f});
  t.hood = hood->AddComponent<sp::DetachableObject>();
  // The points lie on the front edge of the hood, in the middle and 0.7 to each side, where a
  // frontal crash arrives first.
  t.hood->DamageCheckPoints = {{0.f, 0.f, 0.55f}, {0.7f, 0.f, 0.55f}, {-0.7f, 0.f, 0.55f}};
  t.hood->LooseForce = 4.f;

  if (wheels) {
    const char* names[4] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
      GameObject* w = GameObject::Create(names[i], t.root->transform());
      // Even indices are on the left and odd ones on the right; the first two are in front. Index
      // 2 is therefore the rear left wheel at (-0.8, 0.1, -1.3).
      w->transform()->SetLocalPosition({i % 2 == 0 ? -0.8f : 0.8f, 0.1f, i < 2 ? 1.3f : -1.3f});
      auto* wc = w->AddComponent<WheelCollider>();
      wc->radius = 0.35f;
      wc->suspensionDistance = 0.2f;
    }
  }
  // The car and damage components are added last, when the body and its parts are already under
  // the root for them to find.
  t.car = t.root->AddComponent<sp::CarController>();
  t.car->Engine = t.engine;
  t.damage = t.root->AddComponent<VehicleDamageController>();
  // Without noise the same hit always makes the same dent, which the comparison of two dents
  // depends on.
  t.damage->UseNoise = false;
  return t;
}

inline TestCar BuildTestCar(const std::string& name, const Vector3& at, bool wheels = false, float mass = 1000.f) {
  GameObject* root = GameObject::Create(name);
  // The root is moved before its components are added, so the Rigidbody starts at the right place.
  root->transform()->SetPosition(at);
  return BuildTestCarOn(root, wheels, mass);
}

inline GameObject* Ground(float size = 400.f) {
  GameObject* g = GameObject::Create("Ground");
  // The box is 1 m thick and centred at -0.5, which puts its upper surface at y = 0.
  g->transform()->SetPosition({0, -0.5f, 0});
  g->AddComponent<BoxCollider>()->SetSize({size, 1.f, size});
  return g;
}

// The position is the centre of the wall. A default wall at z = 8 has its near face at z = 7.
inline GameObject* Wall(const Vector3& at, const Vector3& size = {20.f, 6.f, 2.f}) {
  GameObject* g = GameObject::Create("Wall");
  g->transform()->SetPosition(at);
  g->AddComponent<BoxCollider>()->SetSize(size);
  return g;
}

}  // namespace softbody_test
