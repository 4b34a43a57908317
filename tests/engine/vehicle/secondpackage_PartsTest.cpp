/*
 * Checks the second car package's damageable, movable and detachable parts and the controller that
 * passes a player's input to a car. Damage is fed in by direct calls, and the results are read
 * from health, offsets, hierarchy and physics components. Parts remember their fitted state, so
 * RestoreObject is tested as the way back from damage, displacement or detachment. Tests that
 * involve falling or swinging run frames between the call and the checks; the others read the
 * result at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/secondpackage/CarController.h"
#include "engine/vehicle/secondpackage/DetachableObject.h"
#include "engine/vehicle/secondpackage/MovableObject.h"
#include "engine/vehicle/secondpackage/PlayerController.h"
#include "tests/support/EngineTest.h"

namespace engine::secondpackage {
namespace {

class SecondPackagePartsTest : public engine::test::EngineTest {};

// Starting from 30 with at most 20 lost per hit: -5 does nothing, the first 100 leaves 10, the
// second leaves 0 and the third meets a dead part. That makes two change events and one death.
TEST_F(SecondPackagePartsTest, DamageIsClampedAndAPartDiesOnceAtZero) {
  auto* part = GameObject::Create("Glass")->AddComponent<DamageableObject>();
  part->Health = 30.f;
  part->MaxDamagePerHit = 20.f;
  int changes = 0, deaths = 0;
  part->OnChangeHealthAction.Add([&] { ++changes; });
  part->OnDeathAction.Add([&] { ++deaths; });
  part->SetDamage(-5.f);
  EXPECT_EQ(part->health(), 30.f);
  part->SetDamage(100.f);
  EXPECT_EQ(part->health(), 10.f);
  part->SetDamage(100.f);
  part->SetDamage(100.f);
  EXPECT_EQ(part->health(), 0.f);
  EXPECT_TRUE(part->isDead());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(deaths, 1);
  // Restoring must also revive a part that is already dead.
  part->RestoreObject();
  EXPECT_EQ(part->health(), 30.f);
  EXPECT_FLOAT_EQ(part->healthPercent(), 1.f);
}

TEST_F(SecondPackagePartsTest, MovablePartIsPushedInItsOwnAxesWithinItsLimit) {
  GameObject* car = GameObject::Create("Car");
  GameObject* g = GameObject::Create("Bumper", car->transform());
  g->transform()->SetLocalPosition({0, 0.3f, 2.f});
  g->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  auto* bumper = g->AddComponent<MovableObject>();
  bumper->MaxOffset = 0.2f;
  bumper->SetDamage(Vector3(0, 0, 0.1f));  // its forward is the car's right
  EXPECT_NEAR(g->transform()->localPosition().x, 0.1f, 1e-5f);
  // Together with the earlier 0.1 this would move the part 0.6; the offset's length is cut to
  // MaxOffset.
  bumper->SetDamage(Vector3(0, 0, 0.5f));
  EXPECT_NEAR(bumper->offset().magnitude(), 0.2f, 1e-5f);
  bumper->RestoreObject();
  // Compared exactly, so restoring has to put the remembered position back; subtracting the offset
  // could leave a rounding error.
  EXPECT_EQ(g->transform()->localPosition(), Vector3(0, 0.3f, 2.f));
}

// Plain pointers into the scene; nothing is freed through them.
struct Rig {
  GameObject* car;
  DetachableObject* door;
};

// Puts a 1000 kg car on the ground, whose top is at y = 0, with a door just off its right side.
// The door has a collider but no Rigidbody of its own, so until it is detached it belongs to the
// car's body. The hinge settings are filled in for both variants; UseHinge decides whether they
// matter.
Rig CarWithDoor(bool hinge) {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 0.5f, 0});
  car->AddComponent<Rigidbody>()->SetMass(1000.f);
  car->AddComponent<BoxCollider>()->SetSize({1.6f, 1.f, 4.f});
  GameObject* d = GameObject::Create("Door", car->transform());
  d->transform()->SetLocalPosition({1.f, 0.2f, 0.f});
  d->AddComponent<BoxCollider>()->SetSize({0.1f, 0.8f, 1.f});
  auto* door = d->AddComponent<DetachableObject>();
  door->UseHinge = hinge;
  // The door is 1 long, so 0.5 along z is its front edge, and the vertical axis lets it swing out
  // sideways.
  door->HingeAnchor = {0, 0, 0.5f};
  door->HingeAxis = Vector3::up;
  door->HingeLimits = {0.f, 80.f};
  return {car, door};
}

TEST_F(SecondPackagePartsTest, DetachThresholdAndBudget) {
  struct Case {
    bool budget;
    std::vector<float> forces;
    bool detached;
  };
  // LooseForce is 100 and ForceBudget 300. Without the budget a single hit decides: three times 99
  // does not add up, while one hit of exactly 100 is enough. With the budget hits accumulate: 200
  // holds and 300 detaches.
  const Case cases[] = {
      {false, {99.f, 99.f, 99.f}, false},
      {false, {99.f, 100.f}, true},
      {true, {100.f, 100.f}, false},
      {true, {100.f, 100.f, 100.f}, true},
  };
  for (const Case& k : cases) {
    // Starts each case afresh, so cars and doors of the previous case do not take part in this
    // one.
    Loop::Reset();
    Rig r = CarWithDoor(false);
    r.door->UseForceBudget = k.budget;
    r.door->ForceBudget = 300.f;
    r.door->LooseForce = 100.f;
    int detaches = 0;
    r.door->OnDetachAction.Add([&] { ++detaches; });
    for (float f : k.forces) r.door->SetDamageForce(f);
    EXPECT_EQ(r.door->IsDetached(), k.detached);
    EXPECT_EQ(detaches, k.detached ? 1 : 0);
  }
}

TEST_F(SecondPackagePartsTest, LooseDoorFallsAwayAndRestoreRefitsIt) {
  Rig r = CarWithDoor(false);
  Frames(10);
  r.door->Detach();
  // The body must exist as soon as Detach returns, before a frame has run.
  ASSERT_NE(r.door->GetComponent<Rigidbody>(), nullptr);
  Frames(90);
  EXPECT_EQ(r.door->transform()->parent(), nullptr);
  // The door's centre starts at about 0.7. On the ground it ends near 0.4 if it stands on its edge
  // and lower if it lies flat.
  EXPECT_LT(r.door->transform()->position().y, 0.45f);  // down on the ground
  r.door->RestoreObject();
  // The refitted door's Rigidbody is looked for only after these frames, which give its removal
  // time to take effect.
  Frames(2);
  EXPECT_FALSE(r.door->IsDetached());
  EXPECT_EQ(r.door->transform()->parent(), r.car->transform());
  EXPECT_EQ(r.door->transform()->localPosition(), Vector3(1.f, 0.2f, 0.f));
  EXPECT_EQ(r.door->GetComponent<Rigidbody>(), nullptr);
  // Back in the car's body: it moves with the car.
  r.car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5.f});
  Frames(30);
  EXPECT_NEAR(r.door->transform()->localPosition().z, 0.f, 1e-3f);
  // Thirty frames are half a second, so at a speed of 5 the car could cover 2.5 at most; the bound
  // leaves room for friction.
  EXPECT_GT(r.door->transform()->position().z, 1.f);
}

TEST_F(SecondPackagePartsTest, HingedDoorSwingsOnTheCar) {
  Rig r = CarWithDoor(true);
  Frames(10);
  r.door->Detach();
  ASSERT_NE(r.door->GetComponent<HingeJoint>(), nullptr);
  auto* carBody = r.car->GetComponent<Rigidbody>();
  carBody->SetVelocity({0, 0, 8.f});
  // The door shares the car's forward speed and gets 3 extra to the side, so it swings outwards
  // relative to the car.
  r.door->GetComponent<Rigidbody>()->SetVelocity({3.f, 0, 8.f});
  Frames(60);
  // Still hanging at its hinge, near the car's side.
  Vector3 hingeWorld = r.door->transform()->TransformPoint(r.door->HingeAnchor);
  // The same point seen from the car: the door's fitted position (1, 0.2, 0) plus the anchor's 0.5
  // along z. The two may drift apart by less than 0.1 while the joint holds.
  Vector3 hingeOnCar = r.car->transform()->TransformPoint({1.f, 0.2f, 0.5f});
  EXPECT_LT((hingeWorld - hingeOnCar).magnitude(), 0.1f);
  EXPECT_GT(Mathf::Abs(r.door->GetComponent<HingeJoint>()->angle()), 1.f);
}

TEST_F(SecondPackagePartsTest, PlayerControllerDrivesOnlyItsCarAndLetsGoOnExit) {
  GameObject* g = GameObject::Create("Car");
  // No ground exists in this test, so gravity would make the car fall.
  g->AddComponent<Rigidbody>()->SetUseGravity(false);
  auto* car = g->AddComponent<CarController>();
  GameObject* p = GameObject::Create("Player");
  auto* input = p->AddComponent<UserInput>();
  // Keeps real key state from overwriting the values set below.
  input->ReadKeyboard = false;
  auto* player = p->AddComponent<PlayerController>();
  // The controller picks up the UserInput on its own object, which is why the input was added
  // first.
  EXPECT_EQ(player->Input.get(), input);
  EXPECT_FALSE(player->Initialize(nullptr));
  ASSERT_TRUE(player->Initialize(car));
  input->vertical = 0.7f;
  input->horizontal = -1.f;
  Frames(1);
  EXPECT_FLOAT_EQ(car->vertical, 0.7f);
  EXPECT_FLOAT_EQ(car->horizontal, -1.f);
  input->SwitchLeftTurnSignal();
  input->SwitchRightTurnSignal();
  // Signals exclude each other: switching on the right one turns off the left.
  EXPECT_FALSE(car->LeftTurnSignal);
  EXPECT_TRUE(car->RightTurnSignal);
  input->ChangeView();
  EXPECT_EQ(player->CameraView, 1);

  player->ExitFromCar();  // not allowed
  EXPECT_EQ(player->vehicle(), car);
  player->CanExitFromCar = true;
  player->ExitFromCar();
  EXPECT_EQ(player->vehicle(), nullptr);
  // Leaving clears the car's throttle at once. The 0.7 set earlier would otherwise stay in force,
  // and the frame below shows that new input no longer arrives either.
  EXPECT_EQ(car->vertical, 0.f);
  input->vertical = 1.f;
  Frames(1);
  EXPECT_EQ(car->vertical, 0.f);
}

}  // namespace
}  // namespace engine::secondpackage
