#include "tests/support/EngineTest.h"

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Random.h"

namespace engine::test {

void EngineTest::SetUp() {
  Loop::Reset();
  // Build indices follow the order of registration: what an earlier test registered must not shift them.
  SceneManager::ClearForTests();
  Resources::ClearForTests();
  PlayerPrefs::Use(KeyValueStore::InMemory());
  Random::InitState(12345);
  log.Clear();
}

void EngineTest::TearDown() { Loop::Reset(); }

void EngineTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) Loop::StepFrame(dt);
}

}  // namespace engine::test
