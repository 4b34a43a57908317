// One fixed step of five driving cars with ray wheels on a floor: through our physics and vehicle layer,
// and the same bodies and wheel rays stepped in bare Bullet. The ratio of the two is our layer's cost.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RayBox.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarWheel.h"

namespace {

constexpr int kCars = 5;
constexpr float kDt = 0.02f;
constexpr float kWheelX = 0.8f, kWheelZ = 1.35f, kWheelY = 0.4f, kRadius = 0.35f, kTravel = 0.2f;

engine::CarController* OurCar(int i) {
  using namespace engine;
  GameObject* root = GameObject::Create("Car");
  root->transform()->SetPosition({i * 8.f, 0.3f, 0.f});
  root->AddComponent<Rigidbody>()->SetMass(1350.f);
  GameObject* chassis = GameObject::Create("Chassis", root->transform());
  auto* box = chassis->AddComponent<BoxCollider>();
  box->SetSize({1.8f, 0.6f, 4.2f});
  box->SetCenter({0, 0.55f, 0});
  for (int w = 0; w < 4; ++w) {
    GameObject* wheel = GameObject::Create("Wheel", root->transform());
    wheel->transform()->SetLocalPosition({w % 2 ? kWheelX : -kWheelX, kWheelY, w < 2 ? kWheelZ : -kWheelZ});
    auto* wc = wheel->AddComponent<WheelCollider>();
    wc->radius = kRadius;
    wc->suspensionDistance = kTravel;
    wc->suspensionSpring = {35000.f, 3500.f, 0.5f};
    wheel->AddComponent<CarWheel>();
  }
  auto* car = root->AddComponent<CarController>();
  car->gasInput = 0.6f;
  car->steerInput = 0.3f;
  return car;
}

void BM_OurLayer(benchmark::State& state) {
  engine::Loop::Reset();
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
  for (int i = 0; i < kCars; ++i) OurCar(i);
  for (int i = 0; i < 100; ++i) engine::Loop::StepFrame(kDt);
  for (auto _ : state) engine::Loop::StepFrame(kDt);  // one fixed step per frame
  engine::Loop::Reset();
}
BENCHMARK(BM_OurLayer)->Unit(benchmark::kMicrosecond);

// The nearest box hit along a segment, boxes alone or in compounds hit exactly, as our layer's ray query
// does; the car's own body is skipped.
struct ExactRay : btBroadphaseRayCallback {
  ExactRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : from_(from), to_(to), self_(self) {
    engine::detail::AimBroadphaseRay(*this, from, to);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o != self_) Test(o->getCollisionShape(), o->getWorldTransform());
    return true;
  }
  void Test(const btCollisionShape* shape, const btTransform& pose) {
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      auto* c = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < c->getNumChildShapes(); ++i) Test(c->getChildShape(i), pose * c->getChildTransform(i));
      return;
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    btScalar f;
    btVector3 n;
    auto* box = static_cast<const btBoxShape*>(shape);
    if (engine::detail::SegmentBox(from_, to_, pose, box->getHalfExtentsWithMargin(), f, n) && f < fraction) fraction = f;
  }
  btVector3 from_, to_;
  const btCollisionObject* self_;
  btScalar fraction = 1;
};

// The same cars in bare Bullet: compound chassis bodies, and an action that casts four rays per car the
// way our layer does and applies spring, drive and side-grip impulses, as our wheels do.
struct BareWheels : btActionInterface {
  btCollisionWorld* world = nullptr;
  std::vector<btRigidBody*> cars;
  void updateAction(btCollisionWorld*, btScalar dt) override {
    for (btRigidBody* b : cars) {
      const btTransform& tf = b->getWorldTransform();
      btVector3 up = tf.getBasis().getColumn(1), fwd = tf.getBasis().getColumn(2), side = tf.getBasis().getColumn(0);
      for (int w = 0; w < 4; ++w) {
        btVector3 top = tf * btVector3(w % 2 ? kWheelX : -kWheelX, kWheelY - 0.25f, w < 2 ? kWheelZ : -kWheelZ);
        btVector3 end = top - up * (kTravel + kRadius);
        ExactRay ray(top, end, b);
        world->getBroadphase()->rayTest(top, end, ray);
        if (ray.fraction >= 1) continue;
        btScalar c = kTravel + kRadius - ray.fraction * (kTravel + kRadius);
        btVector3 at = top.lerp(end, ray.fraction);
        btVector3 rel = at - tf.getOrigin();
        btVector3 v = b->getVelocityInLocalPoint(rel);
        btScalar f = btMax(btScalar(0), 35000.f * c - 3500.f * v.dot(up));
        btScalar share = 1.f / (b->computeImpulseDenominator(at, side) * 4.f);
        btScalar fy = btClamped(-v.dot(side) * share / dt, -f, f);
        b->applyImpulse((up * f + side * fy + fwd * (w >= 2 ? 1800.f : 0.f)) * dt, rel);
      }
      b->activate(true);
    }
  }
  void debugDraw(btIDebugDraw*) override {}
};

void BM_BareBullet(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  btBoxShape groundShape(btVector3(2000, 0.5f, 2000));
  btCollisionObject ground;
  ground.setCollisionShape(&groundShape);
  ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  world.addCollisionObject(&ground);
  btBoxShape chassis(btVector3(0.9f, 0.3f, 2.1f));
  std::vector<std::unique_ptr<btCompoundShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  BareWheels wheels;
  wheels.world = &world;
  for (int i = 0; i < kCars; ++i) {
    auto shape = std::make_unique<btCompoundShape>();
    shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), &chassis);
    btVector3 inertia;
    shape->calculateLocalInertia(1350.f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1350.f, nullptr, shape.get(), inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f * i), btVector3(i * 8.f, 0.55f, 0)));
    world.addRigidBody(body.get());
    wheels.cars.push_back(body.get());
    shapes.push_back(std::move(shape));
    bodies.push_back(std::move(body));
  }
  world.addAction(&wheels);
  for (int i = 0; i < 100; ++i) world.stepSimulation(kDt, 0, kDt);
  for (auto _ : state) world.stepSimulation(kDt, 0, kDt);
  world.removeAction(&wheels);
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeCollisionObject(&ground);
}
BENCHMARK(BM_BareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
