// The crash-launch template's store, garage and car rules, on a small level of two cars.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/crashtests/vortelk/V_API.h"
#include "game/crashtests/vortelk/V_CarController.h"
#include "game/crashtests/vortelk/V_GameManager.h"
#include "game/crashtests/vortelk/V_PlayerVehicles.h"
#include "game/crashtests/vortelk/V_Settings.h"
#include "game/crashtests/vortelk/VT_CountAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

// Drives the template's garage, store, scoring, wheel forces and dents with two cars built from
// code, one free and one priced at 2500. SetUp registers records, prefabs and scenes first, then
// loads "Level", whose builder creates the manager and the widgets the tests read. Much of the
// state passes through PlayerPrefs: a test writes a key, calls the manager or the car, and checks
// fields, labels and the keys left behind. Ownership is stored under the prefab name, such as
// "Dear", but upgrades under the instance name, such as "Free(Clone)_EngineLevel".
void TestCar(GameObject& root) {
  auto* body = root.AddComponent<engine::Rigidbody>();
  // A kinematic body is not moved by gravity or wheel forces, so a position set by a test stays as
  // set.
  body->SetIsKinematic(true);
  root.AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
  auto* car = root.AddComponent<V_CarController>();
  for (float z : {1.5f, -1.5f}) {
    GameObject* w = GameObject::Create("Wheel", root.transform());
    w->transform()->SetLocalPosition({0, -0.5f, z});
    V_CarController::Wheel wheel;
    wheel.wheelCollider = w->AddComponent<engine::WheelCollider>();
    car->wheels.push_back(wheel);
  }
}

class VortelkGarageTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::RegisterRecord<V_Settings>(V_Settings::kResource, [] { return std::make_shared<V_Settings>(); });
    engine::Resources::RegisterPrefab("Cars/Free", TestCar);
    engine::Resources::RegisterPrefab("Cars/Dear", TestCar);
    // The list asks for both prefabs by path when it is made, so their builders have to be
    // registered by then. Price 0 makes a car owned from the start; 2500 has to be paid.
    engine::Resources::RegisterRecord<V_PlayerVehicles>(V_PlayerVehicles::kResource, [] {
      auto list = std::make_shared<V_PlayerVehicles>();
      list->vehicles = {{engine::Resources::Load<engine::Prefab>("Cars/Free"), 0},
                        {engine::Resources::Load<engine::Prefab>("Cars/Dear"), 2500}};
      return list;
    });
    engine::SceneManager::Register("Level", [this](engine::Scene&) { Build(); });
    engine::SceneManager::Register("NextLevel", [](engine::Scene&) {});
    Load();
  }
  // Also called in the middle of a test to start the garage again with changed keys. Each load
  // runs Build and so makes a new manager, which is why the game pointer is taken afresh. An
  // ASSERT that fails here leaves only this helper, not the test that called it.
  void Load() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
    Frames(2);
    game = V_GameManager::Instance();
    ASSERT_NE(game, nullptr);
  }
  engine::Text* Label(const char* name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }
  engine::Button* ButtonNamed(const char* name) { return GameObject::Create(name)->AddComponent<engine::Button>(); }
  void Build() {
    auto* g = GameObject::Create("Game")->AddComponent<V_GameManager>();
    // Opens this scene without an UnlockLevel call, which the new-player test checks through
    // CheckLevel.
    g->sceneUnlockedAsDefault = true;
    g->spawnPoint = GameObject::Create("Spawn")->transform();
    g->upgradeEngine = ButtonNamed("UpgradeEngine");
    g->upgradeEngineLevel = Label("EngineLevel");
    g->upgradeEngineLevelPrice = Label("EnginePrice");
    g->selectVehicleButton = ButtonNamed("Select");
    g->buyVehicleButton = ButtonNamed("Buy");
    g->scoreText = {Label("Score")};
    g->bonusText = {Label("Bonus")};
  }
  // The car now on display, owned or not. NextVehicle and PreviousVehicle change it, so a pointer
  // kept across a switch names the wrong car.
  V_CarController* Shown() { return game->playerVehicle.get(); }
  V_GameManager* game = nullptr;
};

TEST_F(VortelkGarageTest, ANewPlayerOwnsTheFreeCarsOnlyAndStartsOnCarZero) {
  EXPECT_EQ(game->selectedVehicle, 0);
  EXPECT_EQ(game->selectedScene, 0);
  EXPECT_EQ(Shown(), game->allPlayerVehicles[0].get());
  EXPECT_EQ(Shown()->gameObject()->name(), "Free(Clone)");
  EXPECT_FALSE(Shown()->isControllable);
  EXPECT_EQ(PlayerPrefs::GetInt("Free"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Dear"));
  EXPECT_TRUE(V_API::CheckLevel(engine::SceneManager::BuildIndexOf("Level"))) << "open from the start";
  // The second car costs 2500 and the balance is 0: the buy button takes the place of the select
  // button but cannot be pressed.
  game->NextVehicle();
  EXPECT_FALSE(game->selectVehicleButton->gameObject()->activeSelf());
  EXPECT_TRUE(game->buyVehicleButton->gameObject()->activeSelf());
  EXPECT_FALSE(game->buyVehicleButton->interactable());
  game->NextVehicle();
  EXPECT_EQ(game->selectedVehicle, 0) << "wraps after the last";
  game->PreviousVehicle();
  EXPECT_EQ(game->selectedVehicle, 1) << "wraps below the first";
}

TEST_F(VortelkGarageTest, APurchaseOrUpgradeThatCannotBePaidChangesNothing) {
  V_API::AddCurrency(2000);
  // From here the unowned second car is on display. A balance of 2000 does not reach its price of
  // 2500, so neither the key nor the balance may change.
  game->NextVehicle();
  game->BuyVehicle();
  EXPECT_FALSE(PlayerPrefs::HasKey("Dear"));
  EXPECT_EQ(V_API::GetCurrency(), 2000);
  game->UpgradeEngine();  // 1000 of the 2000 pay one level
  game->UpgradeEngine();  // the next costs 1090: not there
  EXPECT_EQ(Shown()->currentEngineLevel(), 1);
  EXPECT_EQ(V_API::GetCurrency(), 1000);
  // The 1000 left plus 5000 makes 6000, enough for the car at 2500.
  V_API::AddCurrency(5000);
  game->BuyVehicle();
  EXPECT_EQ(PlayerPrefs::GetInt("Dear"), 1);
  int after = V_API::GetCurrency();
  game->BuyVehicle();
  EXPECT_EQ(V_API::GetCurrency(), after) << "an owned car is not sold again";
  EXPECT_TRUE(game->selectVehicleButton->gameObject()->activeSelf());
}

TEST_F(VortelkGarageTest, UpgradePricesAndTheTopLevel) {
  struct Case {
    int level, price;
  };
  // The three prices fit 1000 + 90 × level: level 50 gives 1000 + 4500 = 5500 and level 100 gives
  // 10000. The level is written straight to the store, and CheckAllUpgrades has to bring the label
  // into line with it.
  for (Case c : {Case{0, 1000}, Case{50, 5500}, Case{100, 10000}}) {
    PlayerPrefs::SetInt("Free(Clone)_EngineLevel", c.level);
    game->CheckAllUpgrades();
    EXPECT_EQ(Shown()->nextPriceForEngineUpgrade(), c.price) << c.level;
    EXPECT_EQ(game->upgradeEngineLevelPrice->text(), std::to_string(c.price));
  }
  V_API::AddCurrency(50000);
  // The last case left the car at level 100, the top. The balance covers the shown price of 10000,
  // so only the level limit can be what stops the upgrade.
  game->UpgradeEngine();
  EXPECT_EQ(Shown()->currentEngineLevel(), 100);
  EXPECT_EQ(game->upgradeEngineLevel->text(), "Level: 100 / 100");
  EXPECT_FALSE(game->upgradeEngine->interactable());
  EXPECT_EQ(V_API::GetCurrency(), 50000);
}

TEST_F(VortelkGarageTest, AStoredChoiceOutsideTheListFallsBackToTheFirstCar) {
  // The list holds indices 0 and 1, so 7 is past its end and -3 before its start; both must be
  // caught before they are used as an index.
  for (int stored : {7, -3}) {
    PlayerPrefs::SetInt("SelectedVehicle", stored);
    Load();
    EXPECT_EQ(game->selectedVehicle, 0);
    EXPECT_EQ(Shown(), game->allPlayerVehicles[0].get());
  }
  EXPECT_TRUE(log.Contains("stored SelectedVehicle 7"));
}

TEST_F(VortelkGarageTest, ResetErasesTheTemplateKeysOnly) {
  // Two keys from outside the template that live in the same store; a reset that wiped the whole
  // store would take them too.
  PlayerPrefs::SetString("SavedValues", "the profile");
  PlayerPrefs::SetInt("CrashTestWallMaxSpeed", 120);
  // 9000 covers the upgrade at 1000 and the car at 2500. These steps fill the keys checked after
  // the reset, which would otherwise be absent from the start and prove nothing.
  V_API::AddCurrency(9000);
  game->UpgradeEngine();
  game->NextVehicle();
  game->BuyVehicle();
  game->SelectVehicle();
  V_API::UnlockLevel(engine::SceneManager::BuildIndexOf("NextLevel"));
  game->Reset();
  Frames(2);
  for (const char* key : {"Currency", "SelectedVehicle", "Dear", "Free(Clone)_EngineLevel"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_FALSE(V_API::CheckLevel(engine::SceneManager::BuildIndexOf("NextLevel")));
  EXPECT_EQ(PlayerPrefs::GetString("SavedValues"), "the profile");
  EXPECT_EQ(PlayerPrefs::GetInt("CrashTestWallMaxSpeed"), 120);
}

TEST_F(VortelkGarageTest, WorkedExampleScoreIsCutTowardZero) {
  PlayerPrefs::SetInt("Free(Clone)_BonusLevel", 10);
  game->StartGame();
  game->launchPosition = {0, 0, 1};
  // Distance is measured from launchPosition: 121.6 - 1 = 120.6. Together with 30 for the crash
  // and a bonus of 136 that makes 286.6, expected as 286, where rounding would give 287.
  Shown()->transform()->SetPosition({0, 0, 121.6f});
  Shown()->crashScore = 30;
  Frames(1);
  EXPECT_NEAR(game->distance, 120.6f, 1e-3f);
  EXPECT_EQ(game->score, 286);
  EXPECT_EQ(game->bonusScore, 136);
  EXPECT_EQ(game->scoreText[0]->text(), "286");
  // The bonus level is read again while the game runs, so the next frame already shows its loss.
  PlayerPrefs::SetInt("Free(Clone)_BonusLevel", 0);
  Frames(1);
  EXPECT_EQ(game->bonusScore, 0);
}

TEST_F(VortelkGarageTest, LevelKeysIgnoreIndicesOutsideTheBuild) {
  const int count = engine::SceneManager::sceneCountInBuildSettings();
  // Valid indices run from 0 to count - 1, so count is the first one past the end.
  V_API::UnlockLevel(count);
  V_API::UnlockLevel(-1);
  EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedLevel" + std::to_string(count)));
  EXPECT_FALSE(PlayerPrefs::HasKey("UnlockedLevel-1"));
  V_API::NextLevel(count);
  Frames(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedScene"));
}

TEST_F(VortelkGarageTest, TorqueBrakeAndEngineLevel) {
  V_CarController* car = Shown();
  struct Case {
    float throttle;
    int level;
    float motor, brake;
  };
  // The cases fit a motor torque of throttle × (1000 + 90 × level), with the level held at 100:
  // half throttle at level 150 gives 0.5 × 10000 = 5000. Brake torque is 1000 × (1 - throttle), so
  // a released throttle brakes fully and half throttle leaves 500.
  for (Case c : {Case{0.f, 0, 0.f, 1000.f}, Case{1.f, 0, 1000.f, 0.f}, Case{1.f, 50, 5500.f, 0.f},
                 Case{0.5f, 150, 5000.f, 500.f}}) {
    PlayerPrefs::SetInt("Free(Clone)_EngineLevel", c.level);
    car->motorInput = c.throttle;
    // Called directly, so each case is checked after exactly one step, with no frame in between
    // that could change the input.
    car->FixedUpdate();
    EXPECT_FLOAT_EQ(car->wheels[0].wheelCollider->motorTorque, c.motor) << c.throttle << " at " << c.level;
    EXPECT_FLOAT_EQ(car->wheels[0].wheelCollider->brakeTorque, c.brake);
  }
}

TEST(VortelkCount, ReadsNumbersAsLabelsWriteThem) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // Blanks around the number and thousands commas are dropped, and a leading sign is accepted.
  // Letters left over, as in "12 M", make the whole text no number rather than 12; a sign alone or
  // an empty text gives none either.
  for (Case c : {Case{" 1,250 ", 1250.f}, Case{"-42.5", -42.5f}, Case{"+7", 7.f}, Case{"286", 286.f},
                 Case{"12 M", std::nullopt}, Case{"", std::nullopt}, Case{"-", std::nullopt}}) {
    EXPECT_EQ(VT_CountAnimation::ParseNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

// A contact report against the car, as the physics gives it.
engine::Collision Hit(GameObject* other, Vector3 point, Vector3 normal, Vector3 relativeVelocity,
                      std::vector<engine::ContactPoint>& store) {
  store = {engine::ContactPoint{point, normal, -0.01f, nullptr, nullptr}};
  engine::Collision c;
  c.gameObject = other;
  c.transform = other->transform();
  c.relativeVelocity = relativeVelocity;
  c.contacts = store;
  return c;
}

TEST_F(VortelkGarageTest, DentsNeverMoveAVertexMoreThanHalfAMetre) {
  V_CarController* car = Shown();
  car->isControllable = true;
  GameObject* shell = GameObject::Create("Shell", car->transform());
  auto mesh = std::make_shared<engine::Mesh>();
  // Measured from the hit point at (0, 0, 2), the vertices lie 0, 0.3 and 0.5 away: the centre of
  // the dent, a place inside it and one exactly on its radius.
  mesh->vertices = {{0, 0, 2}, {0.3f, 0, 2}, {0, 0, 2.5f}};
  auto* filter = shell->AddComponent<engine::MeshFilter>();
  filter->SetMesh(mesh);
  car->deformableMeshFilters = {engine::Ref<engine::MeshFilter>(filter)};
  // The filter list has just been replaced, so originals kept for the earlier list must not serve
  // as the reference for dents.
  car->originalMeshData.clear();
  car->damageRadius = 0.5f;
  GameObject* wall = GameObject::Create("Wall");
  std::vector<engine::ContactPoint> contacts;
  // Forty hits on one spot test that the limit applies to the total shift from the original
  // vertex, not to the shift of a single hit. TransformPoint puts the hit on the first vertex
  // wherever the car stands.
  for (int i = 0; i < 40; ++i) car->OnCollisionEnter(Hit(wall, car->transform()->TransformPoint({0, 0, 2}), {0, 0, -1}, {0, 0, -80}, contacts));
  // Read through the filter, so the checks see the mesh it holds after the hits, whether or not
  // that is the one set above.
  const auto& v = filter->mesh()->vertices;
  EXPECT_LE(Vector3::Distance(v[0], {0, 0, 2}), 0.5f + 1e-4f);
  EXPECT_GT(Vector3::Distance(v[0], {0, 0, 2}), 0.4f) << "a hard hit dents to the limit";
  EXPECT_LE(Vector3::Distance(v[1], {0.3f, 0, 2}), 0.5f + 1e-4f);
  EXPECT_EQ(v[2], Vector3(0, 0, 2.5f)) << "a vertex at the dent radius is not moved";
  EXPECT_FALSE(car->isCrashed) << "a controllable car is dented, not crashed";
}

}  // namespace
