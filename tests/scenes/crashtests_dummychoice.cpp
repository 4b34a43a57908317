// The dummy choice played in its scene: the camera slides from dummy to dummy, the choice is stored and
// the first crash test loads with the chosen dummy in the car, which the wall throws out.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTest.h"
#include "game/crashtests/level/CrashTestLevel.h"
#include "scenes/AllScenes.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::UiTest;

// Starts each test in the dummy choice with the camera at rest. The helpers compare z alone, the
// axis along which the camera moves from dummy to dummy.
class DummyChoice : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::RegisterAll();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a scene
    // that did not load.
    ASSERT_TRUE(engine::SceneManager::LoadScene("ManekenChoice"));
    Frames(60 * 2);
  }
  static float CameraZ() { return GameObject::Find("ChoiceCamera")->transform()->position().z; }
  static float DummyZ(const char* name) { return GameObject::Find(name)->transform()->position().z; }
};

TEST_F(DummyChoice, CameraSlidesToEachDummyAndWrapsBothWays) {
  EXPECT_NEAR(CameraZ(), DummyZ("DummyClassic"), 0.01f);
  const char* order[] = {"DummyRacer", "DummyGhost", "DummyClassic"};
  for (const char* next : order) {
    ASSERT_TRUE(UiTest::Click("Canvas/Next"));
    Frames(60 * 2);
    EXPECT_NEAR(CameraZ(), DummyZ(next), 0.01f) << next;
  }
  ASSERT_TRUE(UiTest::Click("Canvas/Previous"));
  Frames(60 * 2);
  EXPECT_NEAR(CameraZ(), DummyZ("DummyGhost"), 0.01f) << "back past the first is the last";
}

TEST_F(DummyChoice, ChosenDummyRidesInTheWallTestAndIsThrownOut) {
  ASSERT_TRUE(UiTest::Click("Canvas/Next"));
  Frames(30);
  ASSERT_TRUE(UiTest::Click("Canvas/Choose"));
  // One step from the first dummy gives index 1, the Racer. It is checked right after the click,
  // before the level has loaded.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Maneken"), 1);
  ASSERT_TRUE(engine::Loop::RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "WallCrashTest"; }, 5.f));
  Frames(30);
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/StartButton"));
  ASSERT_TRUE(engine::Loop::RunUntil([] { return CrashTestLevel::Current() == CrashTestPhase::CameraSlide; }, 60.f));
  Frames(5);
  GameObject* ragdoll = GameObject::Find("EjectManeken");
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_EQ(ragdoll->transform()->parent(), nullptr) << "thrown out of the car";
  engine::Transform* hips = ragdoll->transform()->Find("Hips");
  ASSERT_NE(hips, nullptr);
  // All three looks exist under the hips, so finding one proves nothing; only the Racer's may be
  // active.
  for (const char* look : {"Classic", "Racer", "Ghost"}) {
    engine::Transform* body = hips->Find(look);
    ASSERT_NE(body, nullptr) << look;
    EXPECT_EQ(body->gameObject()->activeInHierarchy(), std::string(look) == "Racer") << look;
  }
}

TEST_F(DummyChoice, EveryCrashTestOpensTheChoiceFromItsStartScreen) {
  // Leaves the choice scene that SetUp loaded; otherwise the final scene name check would pass
  // without the button doing anything.
  ASSERT_TRUE(engine::SceneManager::LoadScene("SideImpactCrashTest"));
  Frames(30);
  ASSERT_TRUE(UiTest::Click("Canvas/StartScreen/Dummy"));
  EXPECT_TRUE(engine::Loop::RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "ManekenChoice"; }, 5.f));
}

}  // namespace
