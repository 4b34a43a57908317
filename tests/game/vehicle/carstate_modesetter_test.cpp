/*
 * Checks that GameModeSetter registers itself as a loading process, spawns the listed prefabs as
 * its own children and writes the listed field values into them. SetUp registers a test prefab and
 * its fields by name, and Entry and Setting build the input that refers to those names. The tests
 * then start the load, run the loop until its task is done and inspect the children of the host
 * object.
 */
#include <gtest/gtest.h>

#include "engine/core/FieldRegistry.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/appflow/SceneLoader2.h"
#include "game/vehicle/gamemode/GameModeSetter.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Target for the settings. The tests tell a skipped setting from an applied one by these defaults,
// so a setting under test must carry a value other than 0 or false.
struct Prop : Component {
  float power = 0.f;
  int count = 0;
  bool armed = false;
  std::string_view TypeName() const override { return "Prop"; }
};

class GameModeSetterTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::RegisterPrefab("Modes/Prop", [](GameObject& root) { root.AddComponent<Prop>(); });
    FieldRegistry::Register<Prop>("Prop", "power", &Prop::power);
    FieldRegistry::Register<Prop>("Prop", "count", &Prop::count);
    FieldRegistry::Register<Prop>("Prop", "armed", &Prop::armed);
  }
  // The rotation and scale are fixed and differ from the identity, so a spawn that ignored them
  // would fail the comparison.
  static ModeSpawnTemplates Entry(std::string path, Vector3 at) {
    ModeSpawnTemplates e;
    e.templatePath = std::move(path);
    e.positionAndRotation.worldPosition = at;
    e.positionAndRotation.rotation = Quaternion::Euler(0, 45, 0);
    e.positionAndRotation.scale = {2, 2, 2};
    return e;
  }
  // All type switches are left as they are by default. The caller has to set isFloat or isInt
  // along with the matching value, otherwise the setting counts as having no switch on.
  static WorldPositionAndRotation::AdditionalSetups Setting(std::string type, std::string field) {
    WorldPositionAndRotation::AdditionalSetups s;
    s.typeToFind = std::move(type);
    s.fieldName = std::move(field);
    return s;
  }
};

TEST_F(GameModeSetterTest, RegistersWithTheLoaderAndSpawnsItsEntriesUnderItselfWithTheirSettings) {
  GameObject::Create("Loader")->AddComponent<SceneLoader2>();
  GameObject* host = GameObject::Create("ModeSetter");
  auto* setter = host->AddComponent<GameModeSetter>();
  // No frame has run yet, so the setter must have registered while it was being added. That needs
  // the loader to exist first, which fixes the order of the lines above.
  ASSERT_EQ(SceneLoader2::Instance()->loadingProcesses().size(), 1u);

  ModeSpawnTemplates good = Entry("Modes/Prop", {1, 2, 3});
  auto power = Setting("Prop", "power");
  power.isFloat = true;
  power.floatValue = 7.5f;
  auto missing = Setting("Prop", "speed");  // no such field: the rest of this entry is skipped
  missing.isInt = true;
  auto count = Setting("Prop", "count");
  count.isInt = true;
  count.intValue = 3;
  // The order is the point of this list: power comes before the unknown field and is applied,
  // count comes after it and must stay 0.
  good.positionAndRotation.AdditionalSetupsList = {power, missing, count};
  // No prefab is registered under the second path. That entry must add no child and must not make
  // the task fail.
  setter->singlePlayerSpawnTemplates = {good, Entry("Modes/Nothing", {})};

  Time::SetTimeScale(0.f);  // the load waits in real time
  Task<> load = SceneLoader2::Instance()->loadingProcesses().front().process->StartLoadProcess();
  // At time scale 0 a wait in game time would never end, and this call would run into its limit.
  ASSERT_TRUE(Loop::RunUntil([&] { return load.IsCompleted(); }, 2.f));
  EXPECT_TRUE(load.IsCompletedSuccessfully());
  ASSERT_EQ(host->transform()->childCount(), 1);
  GameObject* prop = host->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(prop->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(prop->transform()->rotation(), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(prop->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_FLOAT_EQ(prop->GetComponent<Prop>()->power, 7.5f);
  EXPECT_EQ(prop->GetComponent<Prop>()->count, 0);
}

TEST_F(GameModeSetterTest, EmptyListCompletesAndAnEntryWithoutSwitchesSetsNothing) {
  GameObject* host = GameObject::Create("ModeSetter");
  auto* setter = host->AddComponent<GameModeSetter>();
  // The load process is called directly here, so this test needs no loader.
  Task<> none = setter->StartLoadProcess();
  ASSERT_TRUE(Loop::RunUntil([&] { return none.IsCompleted(); }, 1.f));

  ModeSpawnTemplates e = Entry("Modes/Prop", {});
  auto unset = Setting("Prop", "armed");  // no switch on: skipped, the next still applies
  auto power = Setting("Prop", "power");
  power.isFloat = true;
  power.floatValue = 2.f;
  e.positionAndRotation.AdditionalSetupsList = {unset, power};
  setter->singlePlayerSpawnTemplates = {e};
  Task<> one = setter->StartLoadProcess();
  ASSERT_TRUE(Loop::RunUntil([&] { return one.IsCompleted(); }, 1.f));
  // The earlier run had an empty list and spawned nothing, so child 0 belongs to the second run.
  Prop* prop = host->transform()->GetChild(0)->gameObject()->GetComponent<Prop>();
  EXPECT_FALSE(prop->armed);
  EXPECT_FLOAT_EQ(prop->power, 2.f);
}

}  // namespace
