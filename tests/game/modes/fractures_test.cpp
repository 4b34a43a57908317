/*
 * Runs the fracture and prop helpers on a built car or on small objects: denting a car in advance,
 * putting it back, timed removal, copying poses and cycling a texture sheet. Time is stepped in
 * fixed 60 Hz frames, so delays can be checked shortly before and after they run out. Several
 * tests fill in a component while its object is inactive and then switch the object on, so that it
 * starts with its fields set.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fracture/PreFracturedGeometry.h"
#include "engine/media/Material.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/carcontainer/CarContainer.h"
#include "game/modes/fractures/CarDeformer.h"
#include "game/modes/fractures/CarReseter.h"
#include "game/modes/fractures/MaterialAnimators.h"
#include "game/modes/fractures/Placement.h"
#include "game/modes/fractures/TimedDestruction.h"
#include "game/vehicle/CarPhysicsController.h"
#include "game/vehicle/health_damage/CarHealth.h"
#include "game/vehicle/health_damage/VehicleDamageForRCC.h"
#include "scenes/cars/DamageCar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

namespace {

using namespace engine;

class FracturePropsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::cars::RegisterCarResources();
    engine::test::Ground(200.f);
  }
  // BuildCar leaves the choice of controller to the callback, so the car gets a
  // CarPhysicsController, which the container test later looks up.
  static GameObject* Car(Vector3 at, float yaw = 0.f) {
    GameObject* root = GameObject::Create("Sedan");
    root->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
    scenes::cars::BuildCar(*root, {}, [](GameObject& g) -> engine::CarController* { return g.AddComponent<CarPhysicsController>(); });
    return root;
  }
  // Rounds to whole frames of 1/60 s, so 0.45 becomes 27 steps. The steps are real time: under a
  // time scale of 0.5, game time advances half as far.
  static void Seconds(float s) {
    int frames = static_cast<int>(std::lround(s * 60.f));
    for (int i = 0; i < frames; ++i) Loop::StepFrame(1.f / 60.f);
  }
};

TEST_F(FracturePropsTest, PreDamagerDentsOnceThenRemovesItsComponentsAndSwitchesItsObjectOn) {
  // The row without any dents checks that the clean-up and the switch-on still happen when there
  // is nothing to do.
  struct Case {
    int records, random;
  } cases[] = {{0, 0}, {2, 3}};
  for (const Case& c : cases) {
    GameObject* car = Car({0, 1, 0});
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->SetActive(false);
    GameObject* prop = GameObject::Create("Prop");
    auto* extra = prop->AddComponent<engine::BoxCollider>();
    // Kept off until the fields below are filled, so the deformer does not begin with empty
    // settings.
    prop->SetActive(false);
    auto* deformer = prop->AddComponent<CarDeformer>();
    deformer->vehicleDamageForRcc = car->GetComponent<VehicleDamageForRCC>();
    for (int i = 0; i < c.records; ++i) deformer->deformInfos.push_back({{0, 0, -12}, 20.f, {0, 0.2f, 2.f}});
    deformer->destructionCount = c.random;
    deformer->minVelocityMagnitude = 5.f;
    deformer->maxVelocityMagnitude = 10.f;
    deformer->minContactPointMagnitude = 1.f;
    deformer->maxContactPointMagnitude = 2.f;
    deformer->minSpeed = 10.f;
    deformer->maxSped = 20.f;
    deformer->componentsToDestroy = {engine::Ref<Component>(extra)};
    deformer->objectToEnable = smoke;
    prop->SetActive(true);
    Seconds(0.45f);
    EXPECT_FALSE(smoke->activeSelf()) << "waits half a second";
    // The frames allowed grow with the number of dents: 4 for the empty row, 2 + 3 + 4 = 9 for the
    // other. With the 27 before, that ends just past the 30 frames of the half-second wait.
    Frames(c.records + c.random + 4);
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_EQ(prop->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(prop->GetComponent<CarDeformer>(), nullptr) << "a car is pre-damaged once";
    Destroy(car);
    Frames(1);
  }
}

TEST_F(FracturePropsTest, ResetPutsTheCarBackEachSwitchOnAndRepairsItFromTheSecondOn) {
  GameObject* car = Car({3, 1, 4}, 40.f);
  car->AddComponent<CarReseter>();
  Seconds(0.5f);
  // Taken after half a second, when the car has settled on the ground; the tolerance of 0.2 below
  // allows for small differences in height.
  const Vector3 start = car->transform()->position();
  auto* health = car->GetComponent<CarHealth>();
  const float full = health->CarHp();
  health->SetCarHp(full / 2.f);
  car->transform()->SetPositionAndRotation({30, 1, 30}, Quaternion::Euler(0, 130, 0));
  Frames(2);
  // Switching off and on again is what triggers the reset. The pose, kinematic state and health
  // are checked at once, with no frame between.
  car->SetActive(false);
  car->SetActive(true);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), start), 0.2f);
  EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), Quaternion::Euler(0, 40, 0)), 1.f) << "its start heading";
  EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FLOAT_EQ(health->CarHp(), full) << "repaired on a later switch-on";
  Seconds(0.2f);
  EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic()) << "free again after a moment";

  GameObject* fresh = Car({-10, 1, 0});
  // The component is added while the car is off, so the SetActive below is its first switch-on.
  fresh->SetActive(false);
  fresh->AddComponent<CarReseter>();
  auto* freshHealth = fresh->GetComponent<CarHealth>();
  fresh->SetActive(true);
  Seconds(0.3f);
  freshHealth->SetCarHp(10.f);
  EXPECT_FLOAT_EQ(freshHealth->CarHp(), 10.f);
}

TEST_F(FracturePropsTest, TimedDebrisGoesAfterItsTimeAndAContainersCarReferenceReadsEmpty) {
  GameObject* car = Car({0, 1, 0});
  GameObject* holder = GameObject::Create("CarContainer");
  holder->SetActive(false);
  holder->AddComponent<CarContainer>()->currCarControllerV3 = car->GetComponent<CarPhysicsController>();
  holder->SetActive(true);
  car->AddComponent<SelfDestructionByTimer>();  // 5 s
  // Held by Ref so the test can see the object go without touching freed memory.
  Ref<GameObject> pieces(GameObject::Create("Pieces"));
  pieces->AddComponent<FracturedPieces>();
  Seconds(0.9f);
  EXPECT_TRUE(pieces);
  Seconds(0.2f);
  EXPECT_FALSE(pieces) << "broken pieces go after a second";
  Time::SetTimeScale(0.5f);
  // The car's 5 s timer has used 1.1 s so far. At half speed 7.5 s add 3.75, giving 4.85, so the
  // car is still there; the next 0.4 s add 0.2 and pass 5.
  Seconds(7.5f);
  EXPECT_TRUE(CarContainer::Instance->currCar) << "game time: slow motion stretches the timer";
  Seconds(0.4f);
  EXPECT_FALSE(CarContainer::Instance->currCar) << "the container holds no dangling car";
  EXPECT_TRUE(CarContainer::Instance->CarIsSpawning());
}

TEST_F(FracturePropsTest, FracturePiecesAndAParentTakeTheirObjectsPoseAtStart) {
  GameObject* parent = GameObject::Create("Holder");
  GameObject* crate = GameObject::Create("Crate", parent->transform());
  crate->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* geometry = crate->AddComponent<PreFracturedGeometry>();
  // The pose is set before the first frame, since the component copies it when it starts.
  crate->transform()->SetLocalPosition({2, 0.5f, 7});
  crate->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  crate->AddComponent<SetFracturesPosition>();

  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  child->transform()->SetLocalPosition({1, 2, 3});
  child->AddComponent<SetParentPosition>();
  Frames(1);
  EXPECT_EQ(geometry->GeneratedPieces->transform()->localPosition(), (Vector3{2, 0.5f, 7}));
  EXPECT_LT(Quaternion::Angle(geometry->GeneratedPieces->transform()->localRotation(), Quaternion::Euler(0, 45, 0)), 0.1f);
  // The child's offset moves up to the parent and the child's own becomes zero, so the child stays
  // at the same place in the world.
  EXPECT_EQ(root->transform()->localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(child->transform()->localPosition(), Vector3::zero);
}

TEST_F(FracturePropsTest, ATextureSheetCyclesItsPicturesRowByRow) {
  GameObject* g = GameObject::Create("Sheet");
  auto* rend = g->AddComponent<MeshRenderer>();
  auto material = Material::Create("Fire");
  rend->SetSharedMaterial(material);
  auto* sheet = g->AddComponent<ScAnimTexSheet>();
  sheet->frX = 4.f;
  sheet->frY = 2.f;
  sheet->waitTime = 0.25f;
  std::vector<Vector2> shown;
  // 240 frames are 4 s, or about 16 pictures at 0.25 s each: two rounds of the 4 by 2 sheet, more
  // than the nine needed below.
  for (int frame = 0; frame < 240; ++frame) {
    Loop::StepFrame(1.f / 60.f);
    Vector2 o = material->GetTextureOffset("_MainTex");
    // Records an offset only when it changes, so each picture appears once however many frames it
    // lasted.
    if (shown.empty() || shown.back().x != o.x || shown.back().y != o.y) shown.push_back(o);
  }
  EXPECT_EQ(material->GetTextureScale("_MainTex").x, 0.25f);
  EXPECT_EQ(material->GetTextureScale("_MainTex").y, 0.5f);
  ASSERT_GE(shown.size(), 9u);
  // Eight pictures and then the first again. Picture 5 is column 1, row 1, so its offset is (0.25,
  // 0.5); picture 8 wraps to (0, 0).
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(shown[i].x, 0.25f * static_cast<float>(i % 4)) << i;
    EXPECT_FLOAT_EQ(shown[i].y, 0.5f * static_cast<float>((i / 4) % 2)) << i;
  }
}

}  // namespace
