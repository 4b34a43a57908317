// Cars meeting cars and walls at crash speeds: what the contacts report and where the bodies end.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "scenes/carmodels/CarModels.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsTestUtil.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The contacts of the first report of each collision, as the car's own handlers see them.
struct FirstContacts : engine::Component {
  int count = -1;
  Vector3 mean;
  void OnCollisionEnter(const engine::Collision& c) override {
    if (count >= 0 || c.gameObject->name() != "Wall") return;
    count = c.contactCount();
    for (const auto& p : c.contacts) mean += p.point;
    if (count > 0) mean /= static_cast<float>(count);
  }
};

// The deepest contact this car has had with another car.
struct DeepestContact : engine::Component {
  float separation = 0.f;
  int reports = 0;
  void OnCollisionEnter(const engine::Collision& c) override { Note(c); }
  void OnCollisionStay(const engine::Collision& c) override { Note(c); }
  void Note(const engine::Collision& c) {
    if (!c.gameObject || !c.gameObject->GetComponent<engine::CarController>()) return;
    ++reports;
    for (const auto& p : c.contacts) separation = std::min(separation, p.separation);
  }
};

class CarCollisionTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::carmodels::RegisterCarModels();
    engine::test::Ground(2000.f);
  }
  // A car model left rolling: nobody drives it.
  static engine::CarController* Car(const char* model, Vector3 at, float yaw) {
    GameObject* g = engine::Instantiate(engine::Resources::Load<engine::Prefab>(model), at,
                                        engine::Quaternion::Euler(0, yaw, 0));
    auto* c = g->GetComponent<engine::CarController>();
    c->externalController = true;
    return c;
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Loop::StepFrame(engine::Time::fixedDeltaTime());
  }
};

// Closing speeds in km/h: the crash tests' own and the head-on car test's (each car near its top speed).
class HeadOnTest : public CarCollisionTest, public ::testing::WithParamInterface<float> {};

TEST_P(HeadOnTest, TheCarsEndTogetherWithoutSinkingIntoEachOther) {
  const float closing = GetParam() / 3.6f;
  engine::CarController* a = Car("Golf", {0, 1, 0}, 0);
  const float length = a->GetComponentInChildren<engine::MeshCollider>()->bounds().size().z;
  // The fronts meet just after a step begins, so the first step that finds them overlapping finds them
  // a whole step's closing deep.
  const float step = closing * engine::Time::fixedDeltaTime();
  engine::CarController* b = Car("Golf", {0, 1, length + 30 * step + 0.01f}, 180);
  Steps(60);
  auto* contact = a->gameObject()->AddComponent<DeepestContact>();
  a->rigid->SetVelocity({0, 0, closing / 2});
  b->rigid->SetVelocity({0, 0, -closing / 2});
  Steps(150);
  ASSERT_GT(contact->reports, 0) << "the cars passed through each other";
  EXPECT_GT(contact->separation, -0.3f) << "the cars sank into each other";
  const float separation = b->rigid->velocity().z - a->rigid->velocity().z;
  EXPECT_LT(separation, 0.2f * closing) << "the crash gave the cars back their speed";
  EXPECT_LT(Vector3::Distance(a->transform()->position(), b->transform()->position()), length + 3.f);
}

INSTANTIATE_TEST_SUITE_P(ClosingSpeeds, HeadOnTest, ::testing::Values(150.f, 300.f),
                         [](const ::testing::TestParamInfo<float>& i) {
                           return std::to_string(static_cast<int>(i.param)) + "kmh";
                         });

TEST_F(CarCollisionTest, AFlatSideHitReportsPointsAlongTheWholeSide) {
  engine::CarController* car = Car("Golf", {0, 1, 0}, 0);
  auto* seen = car->gameObject()->AddComponent<FirstContacts>();
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({4.f, 2, 0});
  wall->AddComponent<engine::BoxCollider>()->SetSize({2, 4, 20});
  Steps(30);
  car->rigid->SetVelocity({10.f, 0, 0});
  Steps(40);
  ASSERT_GE(seen->count, 0) << "the car never met the wall";
  EXPECT_GE(seen->count, 2);
  // The side meets the wall flat: the contacts centre on the side, not on a corner.
  Vector3 local = car->transform()->InverseTransformPoint(seen->mean);
  EXPECT_LT(std::fabs(local.z), 0.6f);
}

}  // namespace
