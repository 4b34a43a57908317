/*
 * Steps the engine loop by hand to check callback order, scene loading, routines, prefab cloning
 * and game time. Recorder components append to one global list of calls, and tests compare that
 * list, or object state, after chosen frames. The fixture empties the list before each test, and
 * tests clear it again midway so that an expectation covers only later calls. Frame lengths
 * matter: a fixed step takes 0.02 s, so a lone 0.001 s frame keeps FixedUpdate out of the expected
 * lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Shared by all recorders, so the order of entries also shows the order across objects.
std::vector<std::string> g_calls;

// Records every callback it receives as "<name>.<callback>".
class Recorder : public Component {
 public:
  // On an active object AddComponent runs Awake and OnEnable before it returns, so an id assigned
  // to its result comes too late for those two entries. Scene and prefab builders differ: there
  // waking waits, and the new id is already in use.
  std::string id = "r";
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Counts before throwing, so the counter shows how often Update was entered although it never
// returns normally.
class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

class LifecycleTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
  auto* g = GameObject::Create("A");
  g->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  g_calls.clear();
  Loop::StepFrame(0.02f);  // exactly one fixed step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  g_calls.clear();
  // The list is read only after another frame, so this fixes the order of the two calls and the
  // absence of updates, not which call runs inside Destroy itself.
  Destroy(g);
  Loop::StepFrame(0.001f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, LoadedSceneCreatesEveryObjectBeforeAnyStart) {
  SceneManager::Register("Two", [](Scene&) {
    for (const char* name : {"first", "second"}) {
      auto* g = GameObject::Create(name);
      // The id is set after AddComponent returns, yet the Awake entries below must carry it, so
      // waking has to wait during a load.
      g->AddComponent<Recorder>()->id = name;
    }
  });
  ASSERT_TRUE(SceneManager::LoadScene("Two"));
  EXPECT_TRUE(g_calls.empty()) << "a load is applied at the next frame";
  Loop::StepFrame(0.001f);
  // The same frame goes on to log updates, so only the first six entries are compared. The size
  // check keeps begin() + 6 in range.
  ASSERT_GE(g_calls.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 6),
            (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable",
                                      "first.Start", "second.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  auto* g = GameObject::Create("A");
  g->SetActive(false);
  // On an inactive object even Awake is held back, not just the frame callbacks.
  g->AddComponent<Recorder>();
  Loop::StepFrame(0.02f);
  EXPECT_TRUE(g_calls.empty());
  g->SetActive(true);
  Loop::StepFrame(0.02f);
  // Two frames of 0.02 s have run, but one FixedUpdate is expected: steps that passed while the
  // object was inactive are not made up.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                               "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentSwitchOffDisablesChildrenAndBack) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  auto* rec = child->AddComponent<Recorder>();
  Loop::StepFrame(0.001f);
  g_calls.clear();
  // Children are switched off through the hierarchy: the child's own flag stays true and only
  // activeInHierarchy changes.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(rec->isActiveAndEnabled());
  Loop::StepFrame(0.001f);
  parent->SetActive(true);
  // Coming back gives no second Awake or Start, since both ran before the list was cleared. The
  // frame spent switched off adds nothing.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
  auto* rec = GameObject::Create("A")->AddComponent<Recorder>();
  Loop::StepFrame(0.001f);
  rec->SetEnabled(false);
  // Cleared after the switch, so callbacks caused by disabling do not count. The next frame is
  // longer than a fixed step, so the empty list covers FixedUpdate too.
  g_calls.clear();
  Loop::StepFrame(0.05f);
  EXPECT_TRUE(g_calls.empty());
}

// Has no end of its own, so IsRunning can turn false only when the engine stops it. The counter is
// held by raw pointer and must outlive the routine; both users stop the routine before their local
// goes out of scope.
Routine CountFrames(int* n) {
  for (;;) {
    co_await NextFrame{};
    ++*n;
  }
}

TEST_F(LifecycleTest, RoutinesFollowTheObjectNotTheComponentSwitch) {
  auto* rec = GameObject::Create("A")->AddComponent<Recorder>();
  int frames = 0;
  RoutineHandle h = rec->StartCoroutine(CountFrames(&frames));
  rec->SetEnabled(false);
  Loop::RunFor(0.1f);
  EXPECT_TRUE(h.IsRunning());
  EXPECT_GT(frames, 0) << "a disabled component's routine goes on";
  rec->gameObject()->SetActive(false);
  // Read after the switch-off, so even one late resume would make the counts differ.
  int before = frames;
  Loop::RunFor(0.1f);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(frames, before) << "a switched-off object's routine stops";
}

TEST_F(LifecycleTest, DestroyStopsTheOwnersRoutinesAtOnce) {
  auto* rec = GameObject::Create("A")->AddComponent<Recorder>();
  int frames = 0;
  RoutineHandle h = rec->StartCoroutine(CountFrames(&frames));
  Loop::StepFrame(0.02f);
  Destroy(rec->gameObject());
  // Checked before any further frame: the routine must stop inside Destroy, not when the memory is
  // freed.
  EXPECT_FALSE(h.IsRunning());
  int before = frames;
  Loop::StepFrame(0.02f);
  EXPECT_EQ(frames, before);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndLoopGoesOn) {
  auto* t = GameObject::Create("A")->AddComponent<Thrower>();
  Loop::StepFrame(0.01f);
  Loop::StepFrame(0.01f);
  // Two entries in two frames show that a throw does not switch the component off. Each throw adds
  // one Exception entry carrying the what() text.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(log.Count(LogType::Exception), 2);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(LifecycleTest, DestroyIsImmediateForRefsAndDeferredForMemory) {
  auto* g = GameObject::Create("A");
  auto* rec = g->AddComponent<Recorder>();
  Ref<Recorder> ref = rec;
  Ref<GameObject> gref = g;
  Loop::StepFrame(0.001f);
  g_calls.clear();
  Destroy(g);
  // Both refs were taken while the objects lived and must turn empty without a frame passing.
  // Lookup by name stops at the same moment.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(gref);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  // Memory is still there until the end of the frame: reading the raw pointer is safe within this call.
  EXPECT_EQ(rec->id, "r");
  Loop::StepFrame(0.02f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"})) << "no updates after Destroy";
  EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, DestroyingChildAndParentInOneFrameFreesEachOnce) {
  // The child is reached twice, by its own Destroy and through its parent. Whichever comes first,
  // its callbacks must be logged once. With the parent first, the second call is handed an already
  // destroyed child, which works because memory is kept until the end of the frame.
  for (bool childFirst : {true, false}) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>()->id = "child";
    Loop::StepFrame(0.001f);
    g_calls.clear();
    if (childFirst) {
      Destroy(child);
      Destroy(parent);
    } else {
      Destroy(parent);
      Destroy(child);
    }
    Loop::StepFrame(0.001f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
    // An empty object list also means the second round starts without leftovers from the first.
    EXPECT_TRUE(SceneManager::GetActiveScene().objects().empty());
  }
}

TEST_F(LifecycleTest, DestroyComponentKeepsObject) {
  auto* g = GameObject::Create("A");
  auto* rec = g->AddComponent<Recorder>();
  Destroy(rec);
  // Lookup misses the component at once; the component list is checked only after a frame has
  // passed.
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
  Loop::StepFrame(0.001f);
  EXPECT_TRUE(Alive(g));
  EXPECT_EQ(g->components().size(), 1u);  // the transform
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
  auto* g = GameObject::Create("A");
  Ref<GameObject> ref = g;
  Destroy(g, 1.f);
  // The delay is 1 s: 0.9 s stays short of it, and 0.9 + 0.2 = 1.1 s is past it. The margins keep
  // the result from hanging on the exact frame in which the delay ends.
  Loop::RunFor(0.9f);
  EXPECT_TRUE(ref);
  Loop::RunFor(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefReadsEmptyAfterSceneUnload) {
  SceneManager::Register("S1", [](Scene&) { GameObject::Create("X")->AddComponent<Recorder>(); });
  SceneManager::Register("S2", [](Scene&) {});
  SceneManager::LoadScene("S1");
  Loop::StepFrame(0.01f);
  Ref<Recorder> ref = FindObjectOfType<Recorder>();
  ASSERT_TRUE(ref);
  SceneManager::LoadScene("S2");
  Loop::StepFrame(0.01f);
  // Nothing calls Destroy here; replacing the scene is enough to empty the ref.
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.WasDestroyed());
}

TEST_F(LifecycleTest, SurvivorsOutliveSceneLoads) {
  int loads = 0;
  std::vector<std::string> unloaded;
  // Both handlers capture locals by reference, so they must not be called once the test body has
  // ended.
  SceneManager::sceneLoaded().Add([&](Scene&) { ++loads; });
  SceneManager::sceneUnloaded().Add([&](const std::string& n) { unloaded.push_back(n); });
  SceneManager::Register("S1", [](Scene&) {
    auto* keep = GameObject::Create("Keeper");
    GameObject::Create("Child", keep->transform());
    // Only the parent is marked. The child survives through it, while the unmarked Temp goes with
    // the scene.
    DontDestroyOnLoad(keep);
    GameObject::Create("Temp");
  });
  SceneManager::Register("S2", [](Scene&) {});
  SceneManager::LoadScene("S1");
  Loop::StepFrame(0.01f);
  SceneManager::LoadScene("S2");
  Loop::StepFrame(0.01f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "S2");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper/Child"), nullptr);
  EXPECT_EQ(GameObject::Find("Temp"), nullptr);
  EXPECT_EQ(loads, 2);
  // Loading S1 also replaced the scene active at the start, but that one gives no unload entry.
  EXPECT_EQ(unloaded, std::vector<std::string>{"S1"});
}

TEST_F(LifecycleTest, UnknownSceneFailsCleanly) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("Nowhere"));
  // A frame is run because a queued load would only show then; the active scene must stay as it
  // was.
  Loop::StepFrame(0.01f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(LifecycleTest, AsyncLoadHoldsActivationUntilAllowed) {
  SceneManager::Register("Big", [](Scene&) { GameObject::Create("Inside"); });
  auto op = SceneManager::LoadSceneAsync("Big");
  ASSERT_TRUE(op);
  // Cleared before the first frame, so the load cannot activate during RunFor.
  op->allowSceneActivation = false;
  EXPECT_TRUE(SceneManager::isLoadingScene());
  Loop::RunFor(0.5f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(SceneManager::isLoadingScene()) << "a held load is still in progress";
  // A held load stops at 0.9, and its builder has not run, so the object inside does not exist
  // yet.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("Inside"), nullptr);
  op->allowSceneActivation = true;
  // One frame is enough to activate a load that was waiting only for permission.
  Loop::StepFrame(0.01f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_NE(GameObject::Find("Inside"), nullptr);
  EXPECT_FALSE(SceneManager::isLoadingScene());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), SceneManager::BuildIndexOf("Big"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = GameObject::Create("A")->AddComponent<Counter>();
  Loop::RunFor(1.f, 60.f);  // 60 frames of 1/60 s: 50 fixed steps of 0.02 s
  EXPECT_EQ(c->fixed, 50);
  Time::SetTimeScale(0.f);
  Loop::RunFor(1.f, 60.f);
  EXPECT_EQ(c->fixed, 50) << "no fixed steps while game time stands";
  Time::SetTimeScale(0.1f);
  Loop::RunFor(1.f, 60.f);
  // At a scale of 0.1, one real second is 0.1 s of game time: 0.1 / 0.02 = 5 more steps, so 50 + 5
  // = 55.
  EXPECT_EQ(c->fixed, 55);
}

TEST_F(LifecycleTest, FrameDeltaIsCapped) {
  Loop::StepFrame(2.f);
  // Only the game delta is cut to the maximum; unscaled and real time keep the full 2 s.
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.f);
}

TEST_F(LifecycleTest, InstantiateNamesCloneAndWakesWholeTree) {
  Resources::RegisterPrefab("Things/Box", [](GameObject& root) {
    root.AddComponent<Recorder>()->id = "root";
    auto* child = GameObject::Create("Lid", root.transform());
    child->AddComponent<Recorder>()->id = "lid";
  });
  auto prefab = Resources::Load<Prefab>("Things/Box");
  ASSERT_TRUE(prefab);
  GameObject* g = Instantiate(prefab, Vector3(1, 2, 3), Quaternion::identity);
  // The name is the last part of the prefab path plus a suffix.
  EXPECT_EQ(g->name(), "Box(Clone)");
  EXPECT_EQ(g->transform()->position(), Vector3(1, 2, 3));
  // The ids were set after AddComponent, so waking waited for the builder. Each object gets both
  // calls before its child does.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "lid.Awake", "lid.OnEnable"}));
  GameObject* copy = Instantiate(g);
  ASSERT_NE(copy, nullptr);
  // Cloning a clone appends the suffix again instead of replacing it.
  EXPECT_EQ(copy->name(), "Box(Clone)(Clone)");
  EXPECT_NE(copy->transform()->Find("Lid"), nullptr);
}

TEST_F(LifecycleTest, LookupsAcrossHierarchy) {
  auto* root = GameObject::Create("Root");
  auto* mid = GameObject::Create("Mid", root->transform());
  auto* leaf = GameObject::Create("Leaf", mid->transform());
  auto* rec = leaf->AddComponent<Recorder>();
  leaf->SetTag("Player");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rec);
  // The upward search starts at the object itself, so the leaf's own transform wins over those of
  // its ancestors.
  EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
  EXPECT_EQ(GameObject::FindWithTag("Player"), leaf);
  EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
  mid->SetActive(false);
  // The leaf's own flag is still on, but its parent is off, so default lookups skip it. Passing
  // true includes inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rec);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 0u);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
}

}  // namespace
}  // namespace engine
