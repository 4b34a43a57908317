// One fixed step of five driving cars with ray wheels on a floor: through our physics and vehicle layer,
// and the same bodies and wheel rays stepped in bare Bullet. The ratio of the two is our layer's cost.
// Both sides drive their cars in circles at a capped speed, far enough apart never to touch, so every
// step of the run does the same work: four grounded wheels per car and no contacts (the counters show
// where the first car ended and how fast it went). BM_SideBySide steps the two in turns within one run,
// so that a machine loaded by others slows both alike, and reports their ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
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
constexpr float kSpacing = 150.f;                           // between the cars' circles
constexpr float kGas = 0.6f, kSteer = 0.3f, kTopSpeed = 80.f;  // km/h

engine::CarController* OurCar(int i) {
  using namespace engine;
  GameObject* root = GameObject::Create("Car");
  root->transform()->SetPosition({i * kSpacing, 0.3f, 0.f});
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
  car->gasInput = kGas;
  car->steerInput = kSteer;
  car->maxspeed = kTopSpeed;
  return car;
}

// Our layer: a scene of a floor and the cars, one frame with one fixed step at a time.
class OurWorld {
 public:
  OurWorld() {
    engine::Loop::Reset();
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
    for (int i = 0; i < kCars; ++i) cars_.push_back(OurCar(i));
    for (int i = 0; i < 100; ++i) Step();
  }
  ~OurWorld() { engine::Loop::Reset(); }
  void Step() { engine::Loop::StepFrame(kDt); }
  // Where the first car ended and how fast it went.
  void Count(benchmark::State& state) const {
    const engine::Vector3 p = cars_[0]->transform()->position();
    state.counters["x"] = p.x;
    state.counters["y"] = p.y;
    state.counters["z"] = p.z;
    state.counters["kmh"] = cars_[0]->rigid->velocity().magnitude() * 3.6f;
  }

 private:
  std::vector<engine::CarController*> cars_;
};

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
// way our layer does and applies spring, drive and side-grip impulses, as our wheels do: rear drive
// that fades at the top speed, front wheels steered as our car controller steers them.
struct BareWheels : btActionInterface {
  btCollisionWorld* world = nullptr;
  std::vector<btRigidBody*> cars;
  void updateAction(btCollisionWorld*, btScalar dt) override {
    for (btRigidBody* b : cars) {
      const btTransform& tf = b->getWorldTransform();
      btVector3 up = tf.getBasis().getColumn(1), ahead = tf.getBasis().getColumn(2);
      const btScalar kmh = b->getLinearVelocity().length() * 3.6f;
      const btScalar drive = 2000.f * kGas / 2.f / kRadius * btMin(btMax((kTopSpeed - kmh) / 10.f, 0.f), 1.f);
      const btScalar steer = kSteer * (40.f + (15.f - 40.f) * btMin(kmh / 100.f, 1.f));
      const btVector3 steered = ahead.rotate(up, btRadians(steer));
      for (int w = 0; w < 4; ++w) {
        const btVector3 fwd = w < 2 ? steered : ahead, side = up.cross(fwd);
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
        b->applyImpulse((up * f + side * fy + fwd * (w >= 2 ? drive : 0.f)) * dt, rel);
      }
      b->activate(true);
    }
  }
  void debugDraw(btIDebugDraw*) override {}
};

// The same scene in bare Bullet.
class BareWorld {
 public:
  BareWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    ground_.setCollisionShape(&groundShape_);
    ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world_.addCollisionObject(&ground_);
    wheels_.world = &world_;
    for (int i = 0; i < kCars; ++i) {
      auto shape = std::make_unique<btCompoundShape>();
      shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), &chassis_);
      btVector3 inertia;
      shape->calculateLocalInertia(1350.f, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1350.f, nullptr, shape.get(), inertia);
      auto body = std::make_unique<btRigidBody>(info);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(i * kSpacing, 0.55f, 0)));
      world_.addRigidBody(body.get());
      wheels_.cars.push_back(body.get());
      shapes_.push_back(std::move(shape));
      bodies_.push_back(std::move(body));
    }
    world_.addAction(&wheels_);
    for (int i = 0; i < 100; ++i) Step();
  }
  ~BareWorld() {
    world_.removeAction(&wheels_);
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    world_.removeCollisionObject(&ground_);
  }
  void Step() { world_.stepSimulation(kDt, 0, kDt); }
  void Count(benchmark::State& state) const {
    const btVector3& p = bodies_[0]->getWorldTransform().getOrigin();
    state.counters["x"] = p.x();
    state.counters["y"] = p.y();
    state.counters["z"] = p.z();
    state.counters["kmh"] = bodies_[0]->getLinearVelocity().length() * 3.6f;
  }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape groundShape_{btVector3(2000, 0.5f, 2000)};
  btCollisionObject ground_;
  btBoxShape chassis_{btVector3(0.9f, 0.3f, 2.1f)};
  std::vector<std::unique_ptr<btCompoundShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  BareWheels wheels_;
};

void BM_OurLayer(benchmark::State& state) {
  OurWorld ours;
  for (auto _ : state) ours.Step();
  ours.Count(state);
}
BENCHMARK(BM_OurLayer)->Unit(benchmark::kMicrosecond);

void BM_BareBullet(benchmark::State& state) {
  BareWorld bare;
  for (auto _ : state) bare.Step();
  bare.Count(state);
}
BENCHMARK(BM_BareBullet)->Unit(benchmark::kMicrosecond);

// Ten steps of each side in turn per iteration; the counters are each side's time per step and their
// ratio.
void BM_SideBySide(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kTurn = 10;
  OurWorld ours;
  BareWorld bare;
  Clock::duration ourTime{}, bareTime{};
  long steps = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    for (int i = 0; i < kTurn; ++i) ours.Step();
    const auto b = Clock::now();
    for (int i = 0; i < kTurn; ++i) bare.Step();
    const auto c = Clock::now();
    ourTime += b - a;
    bareTime += c - b;
    steps += kTurn;
  }
  const double ourUs = std::chrono::duration<double, std::micro>(ourTime).count() / static_cast<double>(steps);
  const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / static_cast<double>(steps);
  state.counters["ours_us"] = ourUs;
  state.counters["bare_us"] = bareUs;
  state.counters["ratio"] = ourUs / bareUs;
}
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
