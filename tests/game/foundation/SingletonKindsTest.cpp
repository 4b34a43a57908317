/*
 * Pins down how the singleton kinds differ when a second copy appears or a scene unloads. In the
 * scene kind the newest copy wins, in the persistent kind the first one does, and both remove only
 * the losing component. The lazy kind creates itself on first read and removes a later copy's
 * whole object. The find-or-create kind searches the scene on first read and lives no longer than
 * its scene unless it asks to be kept. Typed suites run the same tests on both libraries'
 * versions, and loads go through a helper that also runs the frame applying them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/foundation/orviknotch/Singleton.h"
#include "game/foundation/tamselutils/singletons/ComponentSingleton.h"
#include "game/foundation/tamselutils/singletons/ComponentSingletonPersistent.h"
#include "game/foundation/tamselutils/singletons/ComponentSingletonPersistentLazy.h"
#include "game/foundation/utils/KeepOnSceneLoad.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"
#include "game/foundation/utils/singletons/ComponentSingletonPersistent.h"
#include "game/foundation/utils/singletons/ComponentSingletonPersistentLazy.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::SceneManager;
using engine::Vector3;

// Outside the anonymous namespace: their object names carry the full type name.
class FindOrCreate : public Singleton<FindOrCreate> {};
namespace Deep::Inside {
// Nested two namespaces deep to show how a qualified type name ends up in the object's name.
class Named : public Singleton<Named> {};
}  // namespace Deep::Inside

namespace {

// Has no behaviour; finding it afterwards shows that the object and its other components survived
// when the singleton was removed.
class Marker : public engine::Component {};

class CommonScene : public Common::Utils::ComponentSingleton<CommonScene> {
 public:
  // Counts Init calls, so a test can tell one run from none or several.
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

// The other library's copy needs no Init of its own.
class TamselScene : public Tamsel::Utils::Common::Singletons::ComponentSingleton<TamselScene> {};

class CommonPersistent : public Common::Utils::ComponentSingletonPersistent<CommonPersistent> {
 public:
  bool ownPartRan = false;
  // The base step may remove this component, yet it returns normally, so whatever a subclass adds
  // after it still runs on a rejected copy.
  void Awake() override {
    ComponentSingletonPersistent::Awake();
    ownPartRan = true;  // runs even when the base step has just removed this component
  }
};

class TamselPersistent : public Tamsel::Utils::Common::Singletons::ComponentSingletonPersistent<TamselPersistent> {};

class CommonLazy : public Common::Utils::ComponentSingletonPersistentLazy<CommonLazy> {
 public:
  // The name the typed test expects on the object that the first read creates.
  static constexpr const char* kName = "CommonLazy";
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class TamselLazy : public Tamsel::Utils::Common::Singletons::ComponentSingletonPersistentLazy<TamselLazy> {
 public:
  static constexpr const char* kName = "TamselLazy";
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};


class Kept : public Singleton<Kept> {
 public:
  bool kept = false;
  // The result tells whether this copy is the one being kept; a rejected copy gets false.
  void Awake() override { kept = SetDontDestroy(); }
};


class SingletonKindsTest : public engine::test::EngineTest {
 protected:
  // Loads a registered scene and runs the frame that applies it.
  static void Load(const std::string& name) {
    // LoadScene only requests the load, and the frame below carries it out. A failed assert leaves
    // just this helper, so the calling test goes on.
    ASSERT_TRUE(SceneManager::LoadScene(name));
    Frames(1);
  }
  static bool InPersistentScene(GameObject* g) { return g->scene() == &SceneManager::PersistentScene(); }
};

template <class T>
class SceneSingletonTest : public SingletonKindsTest {};
using SceneKinds = ::testing::Types<CommonScene, TamselScene>;
// Each test in the suite runs once per listed type, which holds both libraries to the same rules.
TYPED_TEST_SUITE(SceneSingletonTest, SceneKinds);

TYPED_TEST(SceneSingletonTest, NewestWinsAndTheLoserKeepsItsObject) {
  GameObject *first = nullptr, *second = nullptr;
  SceneManager::Register("Two", [&](engine::Scene&) {
    first = GameObject::Create("First");
    first->AddComponent<Marker>();
    first->AddComponent<TypeParam>();
    second = GameObject::Create("Second");
    second->AddComponent<TypeParam>();
  });
  // The base class depends on the template parameter, so its members are reached through this.
  this->Load("Two");
  ASSERT_NE(TypeParam::Instance(), nullptr);
  EXPECT_EQ(TypeParam::Instance()->gameObject(), second);
  EXPECT_TRUE(first->IsAlive());
  // Only the losing component goes; its object and the marker beside it stay.
  EXPECT_EQ(first->GetComponent<TypeParam>(), nullptr);
  EXPECT_NE(first->GetComponent<Marker>(), nullptr);
}

TYPED_TEST(SceneSingletonTest, InstanceReadsEmptyAfterItsSceneUnloadsUntilANewOneComes) {
  SceneManager::Register("WithOne", [](engine::Scene&) { GameObject::Create("S")->AddComponent<TypeParam>(); });
  SceneManager::Register("Empty", [](engine::Scene&) {});
  // Reading this kind never creates an instance, so it is null before the first load and again
  // after the unload.
  EXPECT_EQ(TypeParam::Instance(), nullptr);
  this->Load("WithOne");
  EXPECT_NE(TypeParam::Instance(), nullptr);
  this->Load("Empty");
  EXPECT_EQ(TypeParam::Instance(), nullptr);
  this->Load("WithOne");
  EXPECT_NE(TypeParam::Instance(), nullptr);
}

TEST_F(SingletonKindsTest, SceneSingletonDetachesToTheRootKeepingItsPlaceAndRunsInit) {
  GameObject *child = nullptr, *stays = nullptr;
  SceneManager::Register("Nested", [&](engine::Scene&) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(1, 2, 3));
    child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition(Vector3(1, 0, 0));
    child->AddComponent<CommonScene>();
    stays = GameObject::Create("Stays", parent->transform());
    // Set after AddComponent has returned, so it counts only because the detaching happens later
    // than that call.
    stays->AddComponent<CommonScene>()->needUnparentSelf = false;
  });
  Load("Nested");
  EXPECT_EQ(child->transform()->parent(), nullptr);
  // The parent at (1, 2, 3) plus the local (1, 0, 0) gives (2, 2, 3), and the child keeps this
  // world position when it loses its parent.
  EXPECT_FLOAT_EQ(child->transform()->position().x, 2.f);
  EXPECT_FLOAT_EQ(child->transform()->position().z, 3.f);
  EXPECT_NE(stays->transform()->parent(), nullptr);
  // The child's component was replaced by this newer one, but the child had already moved to the
  // root.
  ASSERT_EQ(CommonScene::Instance()->gameObject(), stays);
  EXPECT_EQ(CommonScene::Instance()->inits, 1);
}

template <class T>
class PersistentSingletonTest : public SingletonKindsTest {};
using PersistentKinds = ::testing::Types<CommonPersistent, TamselPersistent>;
TYPED_TEST_SUITE(PersistentSingletonTest, PersistentKinds);

TYPED_TEST(PersistentSingletonTest, FirstWinsAcrossALoadAndTheCopyKeepsItsObject) {
  GameObject* copy = nullptr;
  SceneManager::Register("Menu", [](engine::Scene&) {
    auto* parent = GameObject::Create("Parent");
    // Placed under a parent on purpose: the instance has to leave it and become a root object in
    // the persistent scene, or it would go with the Menu scene.
    GameObject::Create("Manager", parent->transform())->AddComponent<TypeParam>();
  });
  SceneManager::Register("Level", [&](engine::Scene&) {
    copy = GameObject::Create("Copy");
    copy->AddComponent<Marker>();
    copy->AddComponent<TypeParam>();
  });
  this->Load("Menu");
  TypeParam* first = TypeParam::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), nullptr);
  EXPECT_TRUE(this->InPersistentScene(first->gameObject()));

  this->Load("Level");
  EXPECT_EQ(TypeParam::Instance(), first);
  EXPECT_TRUE(first->IsAlive());
  ASSERT_TRUE(copy->IsAlive());
  EXPECT_EQ(copy->GetComponent<TypeParam>(), nullptr);
  EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
  // The rejected copy's object is not made persistent; it belongs to the loaded level and leaves
  // with it.
  EXPECT_EQ(copy->scene(), &SceneManager::GetActiveScene());
}

TEST_F(SingletonKindsTest, PersistentSubclassRunsItsOwnPartEvenWhenRemoved) {
  auto* a = GameObject::Create("A")->AddComponent<CommonPersistent>();
  auto* b = GameObject::Create("B")->AddComponent<CommonPersistent>();
  EXPECT_TRUE(a->ownPartRan);
  EXPECT_TRUE(b->ownPartRan);
  // The copy is removed inside AddComponent, so the pointer that call returns may already be dead.
  EXPECT_FALSE(b->IsAlive());
  EXPECT_EQ(CommonPersistent::Instance(), a);
}

template <class T>
class LazySingletonTest : public SingletonKindsTest {};
using LazyKinds = ::testing::Types<CommonLazy, TamselLazy>;
TYPED_TEST_SUITE(LazySingletonTest, LazyKinds);

TYPED_TEST(LazySingletonTest, FirstReadCreatesAPersistentObjectNamedAfterTheClassAndInitsOnce) {
  // This read creates the object; there is nothing to place in a scene beforehand.
  TypeParam* made = TypeParam::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), TypeParam::kName);
  EXPECT_TRUE(this->InPersistentScene(made->gameObject()));
  EXPECT_EQ(made->inits, 1);
  EXPECT_EQ(TypeParam::Instance(), made);
}

TYPED_TEST(LazySingletonTest, ALaterCopyRemovesItsWholeObject) {
  TypeParam* made = TypeParam::Instance();
  auto* copy = GameObject::Create("Copy");
  copy->AddComponent<TypeParam>();
  // Unlike the persistent kind, the copy takes its whole object along, including anything else on
  // it, and does so before AddComponent returns.
  EXPECT_FALSE(copy->IsAlive());
  EXPECT_EQ(TypeParam::Instance(), made);
}

TEST_F(SingletonKindsTest, LazyInstanceInTheSceneIsAdoptedAndSurvivesLoads) {
  SceneManager::Register("Has", [](engine::Scene&) { GameObject::Create("Mine")->AddComponent<CommonLazy>(); });
  SceneManager::Register("Empty", [](engine::Scene&) {});
  Load("Has");
  CommonLazy* mine = CommonLazy::Instance();
  ASSERT_NE(mine, nullptr);
  // The placed object keeps its own name; only an object created by a read is named after the
  // class.
  EXPECT_EQ(mine->gameObject()->name(), "Mine");
  Load("Empty");
  EXPECT_EQ(CommonLazy::Instance(), mine);
  EXPECT_EQ(mine->inits, 1);
}

TEST_F(SingletonKindsTest, FindOrCreateAdoptsTheSceneObjectOnlyOnFirstRead) {
  GameObject* inScene = nullptr;
  SceneManager::Register("Has", [&](engine::Scene&) {
    inScene = GameObject::Create("Placed");
    inScene->AddComponent<FindOrCreate>();
  });
  Load("Has");
  // Waking up does not register this kind, so HasInstance stays false until something reads
  // Instance, even with a component in the scene.
  EXPECT_FALSE(FindOrCreate::HasInstance());
  FindOrCreate* got = FindOrCreate::Instance();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->gameObject(), inScene);
  EXPECT_TRUE(FindOrCreate::HasInstance());
  // One component in total shows that the read adopted the placed one and made no second.
  EXPECT_EQ(engine::FindObjectsOfType<FindOrCreate>().size(), 1u);
}

TEST_F(SingletonKindsTest, FindOrCreateMakesOneNamedObjectWhenNoneExists) {
  FindOrCreate* made = FindOrCreate::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "(singleton) FindOrCreate");
  EXPECT_EQ(FindOrCreate::Instance(), made);
  EXPECT_EQ(engine::FindObjectsOfType<FindOrCreate>().size(), 1u);
  // Not persistent: a load takes it away, and the next read makes a new one.
  SceneManager::Register("Empty", [](engine::Scene&) {});
  Load("Empty");
  // Asked before Instance, which would create a new object and hide that the old one is gone.
  EXPECT_FALSE(FindOrCreate::HasInstance());
  EXPECT_NE(FindOrCreate::Instance(), nullptr);
}

TEST_F(SingletonKindsTest, FindOrCreateNamesWithTheNamespacedTypeName) {
  // The C++ separators turn into dots in the name.
  EXPECT_EQ(Deep::Inside::Named::Instance()->gameObject()->name(), "(singleton) Deep.Inside.Named");
}

TEST_F(SingletonKindsTest, SetDontDestroyKeepsTheFirstAndRemovesASecondObject) {
  SceneManager::Register("Empty", [](engine::Scene&) {});
  auto* first = GameObject::Create("First")->AddComponent<Kept>();
  EXPECT_TRUE(first->kept);
  EXPECT_EQ(Kept::Instance(), first);
  auto* secondObject = GameObject::Create("Second");
  auto* second = secondObject->AddComponent<Kept>();
  EXPECT_FALSE(second->kept);
  // A second copy loses its whole object at once, with no frame needed.
  EXPECT_FALSE(secondObject->IsAlive());
  Load("Empty");
  // The first copy came through the load because SetDontDestroy made it persistent.
  EXPECT_TRUE(first->IsAlive());
  EXPECT_EQ(Kept::Instance(), first);
}

TEST_F(SingletonKindsTest, KeepOnSceneLoadKeepsTheObjectAndRemovesItself) {
  SceneManager::Register("Start", [](engine::Scene&) {
    auto* g = GameObject::Create("Keeper");
    g->AddComponent<Marker>();
    g->AddComponent<KeepOnSceneLoad>();
  });
  SceneManager::Register("Next", [](engine::Scene&) {});
  Load("Start");
  Load("Next");
  // Found by name after the second load, which a plain object from the Start scene would not
  // survive.
  GameObject* keeper = GameObject::Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_NE(keeper->GetComponent<Marker>(), nullptr);
  // The component is needed only once, to make its object persistent, and then removes itself.
  EXPECT_EQ(keeper->GetComponent<KeepOnSceneLoad>(), nullptr);
}

}  // namespace
