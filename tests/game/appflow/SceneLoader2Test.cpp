// The newer scene loader with its loading processes and ready callbacks, the placing processes, the
// scene data lookups and the load button.
#include <gtest/gtest.h>

#include "engine/core/FieldRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/appflow/SceneDataInfo.h"
#include "game/appflow/SceneLoader2.h"
#include "game/appflow/SceneLoaderButtonHandler.h"
#include "game/appflow/placement/PrefabWorldInstanciater.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Task;
using engine::Vector3;
using Tamsel::Utils::SceneReference;

// A set-up step of an arriving scene that takes `seconds` of real time.
class SlowSetup : public engine::Component, public ISceneLoadingProcess {
 public:
  // Static, because the component is created inside a scene's set-up function where a test has no
  // pointer to it. The values outlive a test, so the fixture resets them in SetUp.
  static inline float seconds = 0.f;
  static inline int started = 0, finished = 0;
  static inline bool fail = false;
  // Registering in Awake puts the process on the loader's list as soon as the component is added,
  // so a loader must exist before that.
  void Awake() override { SceneLoader2::Instance()->RegisterSceneLoadingProcess(this); }
  Task<> StartLoadProcess() override {
    // Counted before anything can fail or wait, so started tells that the loader reached the
    // process, whatever happens next.
    ++started;
    // The function is a coroutine, so the exception passes through the task's promise instead of
    // leaving the call directly.
    if (fail) throw std::runtime_error("broken set-up");
    Task<> wait = engine::Tasks::Delay(seconds);
    co_await wait;
    // Reached only when the whole delay has passed; a process that is cut off or failed leaves
    // finished unchanged.
    ++finished;
  }
  std::string_view TypeName() const override { return "SlowSetup"; }
};

class Leaving : public engine::Component, public ISceneUnloadProcess {
 public:
  // Static for the same reason as the counters above: the Garage scene creates the component by
  // itself.
  static inline int ran = 0;
  void Awake() override { SceneLoader2::Instance()->RegisterSceneUnloadProcess(this); }
  Task<> StartUnloadProcess() override {
    ++ran;
    // Makes the function a coroutine that ends without waiting.
    co_return;
  }
  std::string_view TypeName() const override { return "Leaving"; }
};

class SceneLoader2Test : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SlowSetup::seconds = 0.f;
    SlowSetup::started = SlowSetup::finished = 0;
    SlowSetup::fail = false;
    Leaving::ran = 0;
    // The loader is part of the Boot scene's content, so loading Boot is enough to start it.
    // Garage and Level bring only their own process and rely on the loader that came over from an
    // earlier scene.
    SceneManager::Register("Boot", [this](engine::Scene&) { MakeLoader(); });
    SceneManager::Register("Garage", [](engine::Scene&) { GameObject::Create("Leaving")->AddComponent<Leaving>(); });
    SceneManager::Register("Level", [](engine::Scene&) { GameObject::Create("Setup")->AddComponent<SlowSetup>(); });
  }
  SceneLoader2* MakeLoader() {
    GameObject* g = GameObject::Create("SceneLoader2");
    // Panel and bar are children of the loader, so they stay with it across scene changes and can
    // still be checked after Boot has gone.
    panel = GameObject::Create("LoadPanel", g->transform());
    auto* loader = g->AddComponent<SceneLoader2>();
    // Given as a full path while the scene is registered as "Garage": a reference matches by file
    // name, without folder and extension.
    loader->garageScene = SceneReference("Assets/Scenes/Garage.unity");
    loader->loadPanel = panel;
    loader->loadImg = GameObject::Create("Bar", g->transform())->AddComponent<engine::Image>();
    return loader;
  }
  SceneLoader2* Boot() {
    // After this one frame the loader is already on its way to the Garage. Tests that need a
    // settled start wait for the ready state first.
    SceneManager::LoadScene("Boot");
    Frames(1);
    return SceneLoader2::Instance();
  }
  // The limit is in seconds and stops a load that never gets ready from hanging the test.
  bool RunUntil(const std::function<bool()>& p, float limit = 10.f) { return engine::Loop::RunUntil(p, limit); }
  std::string Active() { return SceneManager::GetActiveScene().name(); }
  // A Ref and not a raw pointer, as the panel belongs to the scene's objects and each MakeLoader
  // call replaces it.
  engine::Ref<GameObject> panel;
};

TEST_F(SceneLoader2Test, FromBuildSceneZeroItLoadsTheGarageAndDeclaresItReady) {
  SceneLoader2* loader = Boot();
  // Nobody asked for a load: starting in Boot is what sends the loader to garageScene.
  EXPECT_TRUE(loader->busy());
  EXPECT_TRUE(panel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_EQ(Active(), "Garage");
  EXPECT_FALSE(loader->busy());
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SceneLoader2Test, ACallbackQueuedDuringALoadRunsOnceAfterTheProcessesAndLaterOnesRunAtOnce) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  SlowSetup::seconds = 0.5f;
  int calls = 0;
  // Starts at -1 so that "never ran" differs from "ran before the process finished", which would
  // give 0.
  int finishedThen = -1;
  loader->LoadLevel(SceneReference("Level"));
  // LoadLevel has already cleared the ready state, so this callback is queued and not run on the
  // spot. It copies the finish count, and 1 proves the half-second process came first.
  loader->AddOnSceneReadyCallback([&] {
    ++calls;
    finishedThen = SlowSetup::finished;
  }, loader);
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  // Half a second more gives a wrongly kept callback the chance to run twice.
  Frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(finishedThen, 1);
  // The scene is ready now, so the callback runs inside the call and the count is 2 without
  // another frame.
  loader->AddOnSceneReadyCallback([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(SceneLoader2Test, ASlowProcessDelaysTheReadyStateByAtMostTheLimit) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  // Far longer than the loader waits, so the limit and not the process has to end the load.
  SlowSetup::seconds = 5.f;
  loader->LoadLevel(SceneReference("Level"));
  // The clock starts when the process does, which keeps the time spent loading the scene out of
  // the measured 2 s.
  ASSERT_TRUE(RunUntil([] { return SlowSetup::started == 1; }));
  float startedAt = engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - startedAt, 2.f, 0.1f);
  // The loader went on without the process: it has not finished, yet the list below is already
  // empty.
  EXPECT_EQ(SlowSetup::finished, 0);
  EXPECT_TRUE(loader->loadingProcesses().empty());
}

TEST_F(SceneLoader2Test, AFailingProcessDoesNotHoldTheLoad) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  SlowSetup::fail = true;
  loader->LoadLevel(SceneReference("Level"));
  // The shorter limit of 3 s shows that the failure ends the wait and the load still reaches the
  // ready state.
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }, 3.f));
  EXPECT_TRUE(log.Contains("[SceneLoader2] a loading process failed: broken set-up"));
}

TEST_F(SceneLoader2Test, UnloadProcessesOfTheLeavingSceneRunOnceWithTheLoad) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  loader->LoadLevel(SceneReference("Level"));
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  loader->LoadLevel(SceneReference("Garage"));
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  // The first Garage's process runs when Level replaces it. The second Garage load creates a new
  // one that has not been left yet, so the count is 1 and not 2.
  EXPECT_EQ(Leaving::ran, 1);
}

TEST_F(SceneLoader2Test, AnUnknownSceneIsRefusedBeforeAnythingChanges) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  int loaded = 0;
  // The name is checked first, so a refusal leaves panel, busy flag and ready state as they were.
  loader->LoadLevel(SceneReference("Nowhere"), [&] { ++loaded; });
  EXPECT_FALSE(loader->busy());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(loader->IsSceneReady());
  EXPECT_TRUE(log.Contains("[SceneLoader2].LoadLevel(): no scene named 'Nowhere'"));
  loader->LoadLevel(SceneReference("Level"));
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  // The action passed with the refused request must not be kept: the successful load that follows
  // would otherwise run it.
  EXPECT_EQ(loaded, 0);
}

TEST_F(SceneLoader2Test, WhileBusyRequestsAreDroppedAndTheLastOnLoadedActionWins) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  std::vector<std::string> ran;
  loader->LoadLevel(SceneReference("Level"), [&] { ran.push_back("first"); });
  // Arrives while Level is loading and is dropped together with its action, so Level becomes
  // active and only "first" runs.
  loader->LoadLevel(SceneReference("Garage"), [&] { ran.push_back("second"); });
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_EQ(Active(), "Level");
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  // Restarting loads the active scene again, so Level's process starts a second time and the count
  // reaches 2.
  loader->RestartLevel();
  EXPECT_TRUE(loader->busy());
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_EQ(Active(), "Level");
  EXPECT_EQ(SlowSetup::started, 2);
}

TEST_F(SceneLoader2Test, NothingRegisteredByAnObjectThatHasGoneRuns) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  loader->LoadLevel(SceneReference("Level"));
  // Queued by an object of the leaving scene while the load runs: it goes with its scene.
  GameObject* leaving = GameObject::Create("OldScreen");
  int stale = 0, kept = 0;
  // The second argument ties the callback to an owner. OldScreen disappears with the old scene, so
  // its callback is discarded, while the loader outlives the change and its own still runs.
  loader->AddOnSceneReadyCallback([&] { ++stale; }, leaving);
  loader->AddOnSceneReadyCallback([&] { ++kept; }, loader);
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(kept, 1);
  // The queue ends empty: the discarded callback is removed just like the one that ran.
  EXPECT_EQ(loader->queuedCallbacks(), 0u);

  // A process whose object went before its load started never starts.
  loader->LoadLevel(SceneReference("Garage"));
  GameObject* doomed = GameObject::Create("Doomed");
  // Adding the component registers its process at once; the object is then destroyed while the
  // Garage load is still under way.
  doomed->AddComponent<SlowSetup>();
  engine::Destroy(doomed);
  // Level's own process has already started, so the test compares with this number instead of
  // zero.
  int before = SlowSetup::started;
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_EQ(SlowSetup::started, before);
}

TEST_F(SceneLoader2Test, ASceneOpenedWithoutTheLoaderStillRunsItsProcessesAndBecomesReady) {
  SceneManager::Register("OwnLevel", [this](engine::Scene&) {
    // The loader is made before the set-up object, whose Awake needs an instance to register with.
    MakeLoader();
    GameObject::Create("Setup")->AddComponent<SlowSetup>();
  });
  SceneManager::LoadScene("OwnLevel");
  Frames(1);
  SceneLoader2* loader = SceneLoader2::Instance();
  int calls = 0;
  loader->AddOnSceneReadyCallback([&] { ++calls; }, loader);
  // The scene was opened directly, so no load is running and the panel stays hidden, but the
  // process and the queued callback are still served.
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }, 1.f));
  EXPECT_EQ(Active(), "OwnLevel");
  EXPECT_EQ(SlowSetup::finished, 1);
  EXPECT_EQ(calls, 1);
  // Another way in (a synchronous load by someone else) is served the same way.
  SceneManager::LoadScene("Level");
  // Waiting for the second finish first makes sure that the ready check after it is about Level
  // and not left over from OwnLevel.
  ASSERT_TRUE(RunUntil([] { return SlowSetup::finished == 2; }, 1.f));
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }, 1.f));
}

// --- placing processes -------------------------------------------------------------------------------

struct Crate : engine::Component {
  // Three fields of different types, with defaults that differ from the values the tests write, so
  // a skipped override can be told from an applied one.
  float mass = 1.f;
  int hits = 0;
  bool fragile = false;
  std::string_view TypeName() const override { return "Crate"; }
};

class PlacingTest : public SceneLoader2Test {
 protected:
  void SetUp() override {
    SceneLoader2Test::SetUp();
    engine::Resources::RegisterPrefab("Props/Crate", [](GameObject& root) { root.AddComponent<Crate>(); });
    // Overrides name their target by text, so each field is registered under a type and field
    // name; the type name matches what TypeName returns.
    engine::FieldRegistry::Register<Crate>("Crate", "mass", &Crate::mass);
    engine::FieldRegistry::Register<Crate>("Crate", "hits", &Crate::hits);
    engine::FieldRegistry::Register<Crate>("Crate", "fragile", &Crate::fragile);
    // Placers put themselves on the loader's list when added, so the loader has to exist before a
    // test creates one.
    MakeLoader();
  }
  // Only x varies, which makes the copies easy to tell apart, and the scale of 2 shows that it
  // comes from the pose.
  static WorldPositionAndRotation Pose(float x) { return WorldPositionAndRotation({x, 0, 0}, engine::Quaternion::identity, {2, 2, 2}); }
  static WorldPositionAndRotation::AdditionalSetups Float(const char* type, const char* field, float v) {
    WorldPositionAndRotation::AdditionalSetups s;
    s.typeToFind = type;
    s.fieldName = field;
    // The flag states which value the setting carries; the registered field's type must agree with
    // it.
    s.isFloat = true;
    s.floatValue = v;
    return s;
  }
  // The loader made outside any load serves the placers as the scene's own set-up.
  bool Placed() {
    return RunUntil([] { return SceneLoader2::Instance()->IsSceneReady(); }, 1.f);
  }
};

TEST_F(PlacingTest, ThreePosesMakeThreeCopiesUnderItThenItRemovesItself) {
  GameObject* host = GameObject::Create("Crates");
  auto* placer = host->AddComponent<PrefabWorldInstanciater>();
  placer->prefab = engine::Resources::Load<engine::Prefab>("Props/Crate");
  // Assigned after AddComponent, which works because adding only registers the process and the
  // poses are read when it starts.
  placer->_worldPositionAndRotations = {Pose(1), Pose(2), Pose(3)};
  ASSERT_EQ(SceneLoader2::Instance()->loadingProcesses().size(), 1u);
  ASSERT_TRUE(Placed());
  Frames(1);
  ASSERT_EQ(host->transform()->childCount(), 3);
  // Copies keep the order of the list, so child 2 comes from the third pose, at x = 3.
  EXPECT_EQ(host->transform()->GetChild(2)->position(), (Vector3{3, 0, 0}));
  EXPECT_EQ(host->transform()->GetChild(0)->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(host->GetComponent<PrefabWorldInstanciater>(), nullptr);
}

TEST_F(PlacingTest, OverridesStopAtAMissingTypeAndSkipAMistypedValue) {
  GameObject* host = GameObject::Create("Crates");
  auto* placer = host->AddComponent<ResourcePrefabWorldInstanciater>();
  placer->objectToSpawnAddressableName = "Props/Crate";
  WorldPositionAndRotation first = Pose(1), second = Pose(2);
  WorldPositionAndRotation::AdditionalSetups mistyped = Float("Crate", "hits", 3.f);  // hits is an int
  // Worked through in order: mass becomes 5, the float for the int hits and the one for the bool
  // fragile are skipped, and Barrel, which the copy lacks, ends the list. The last setting would
  // make mass 7 but is never reached.
  first.AdditionalSetupsList = {Float("Crate", "mass", 5.f), mistyped, Float("Crate", "fragile", 1.f),
                                Float("Barrel", "mass", 9.f), Float("Crate", "mass", 7.f)};
  WorldPositionAndRotation::AdditionalSetups on;
  on.typeToFind = "Crate";
  on.fieldName = "fragile";
  on.isBool = on.boolValue = true;
  // Each pose has its own list, so the stop in the first copy does not keep this one from being
  // applied to the second.
  second.AdditionalSetupsList = {on};
  placer->_worldPositionAndRotations = {first, second};
  ASSERT_TRUE(Placed());
  ASSERT_EQ(host->transform()->childCount(), 2);
  Crate* a = host->transform()->GetChild(0)->gameObject()->GetComponent<Crate>();
  Crate* b = host->transform()->GetChild(1)->gameObject()->GetComponent<Crate>();
  EXPECT_FLOAT_EQ(a->mass, 5.f);  // the setting after the unknown type never applied
  EXPECT_EQ(a->hits, 0);
  EXPECT_FALSE(a->fragile);
  EXPECT_TRUE(log.Contains("[FieldRegistry] value of the wrong type for Crate.hits, skipped"));
  EXPECT_TRUE(b->fragile);
}

TEST_F(PlacingTest, AMissingTemplateEndsThePlacingAndTheProcessStillCompletes) {
  GameObject* host = GameObject::Create("Crates");
  auto* placer = host->AddComponent<ResourcePrefabWorldInstanciater>();
  // Nothing is registered at this path. No copy is made, but the process still completes, so the
  // scene gets ready and the component is removed as after a normal run.
  placer->objectToSpawnAddressableName = "Props/Nothing";
  placer->_worldPositionAndRotations = {Pose(1), Pose(2)};
  ASSERT_TRUE(Placed());
  EXPECT_EQ(host->transform()->childCount(), 0);
  EXPECT_EQ(host->GetComponent<ResourcePrefabWorldInstanciater>(), nullptr);
  EXPECT_TRUE(log.Contains("[ResourcePrefabWorldInstanciater] no object template at 'Props/Nothing'"));
}

// --- scene data and the load button ------------------------------------------------------------------

TEST(SceneDataInfoStorageTest, LookupsByNameGiveTheFirstMatchOrEmpty) {
  SceneDataInfoStorage storage;
  SceneDataInfo derby;
  derby.sceneReference = SceneReference("Assets/Maps/DerbyArena.unity");
  derby.sceneSmallIcon = engine::Sprite::Create("derby_small");
  derby.sceneLoadingIcon = engine::Sprite::Create("derby_loading");
  // Shares the scene name with derby and differs only in the small icon, so that icon shows which
  // of the two entries was found.
  SceneDataInfo again = derby;
  again.sceneSmallIcon = engine::Sprite::Create("other");
  storage.sceneDataInfos = {derby, again};

  SceneDataInfo::SpriteRef icon;
  EXPECT_TRUE(storage.TryGetIconByName("DerbyArena", icon));
  EXPECT_EQ(icon, derby.sceneSmallIcon);
  EXPECT_TRUE(storage.TryGetLoadingIconByName("DerbyArena", icon));
  EXPECT_EQ(icon, derby.sceneLoadingIcon);
  // Filled beforehand to show that a successful lookup overwrites the caller's value.
  std::string name = "stale";
  EXPECT_TRUE(storage.TryGetNameByName("DerbyArena", name));
  EXPECT_EQ(name, "DerbyArena");
  SceneReference ref;
  EXPECT_TRUE(storage.TryGetSceneByName("DerbyArena", ref));
  EXPECT_EQ(ref.ScenePath(), "Assets/Maps/DerbyArena.unity");

  // A failed lookup also writes its output: icon still held the loading sprite and comes back
  // null. The name and scene lookups below reset theirs to empty in the same way.
  EXPECT_FALSE(storage.TryGetIconByName("FreeRideCity", icon));
  EXPECT_EQ(icon, nullptr);
  // Differs from the stored name only in case, so the comparison is case-sensitive.
  EXPECT_FALSE(storage.TryGetNameByName("derbyarena", name));
  EXPECT_EQ(name, "");
  EXPECT_FALSE(storage.TryGetSceneByName("FreeRideCity", ref));
  EXPECT_EQ(ref.ScenePath(), "");
}

TEST_F(SceneLoader2Test, TheLoadButtonLoadsItsSceneThroughTheLoader) {
  SceneLoader2* loader = Boot();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  // A plain local object that is never handed the loader; it has to find the current instance
  // itself.
  SceneLoaderButtonHandler button;
  button.sceneReferenceToLoad = SceneReference("Assets/Scenes/Level.unity");
  button.OnButtonClickedHandler();
  ASSERT_TRUE(RunUntil([&] { return loader->IsSceneReady(); }));
  EXPECT_EQ(Active(), "Level");
}

}  // namespace
