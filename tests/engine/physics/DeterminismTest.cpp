#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/Time.h"
#include "tests/support/PhysicsTestUtil.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class DeterminismTest : public EngineTest {};

// A fast box into a stack of boxes; FNV-1a over the bits of every position after 120 steps.
std::uint64_t ScriptedCrash() {
  Loop::Reset();
  Ground();
  std::vector<GameObject*> all;
  for (int i = 0; i < 6; ++i) all.push_back(Box("Stack", {0, 0.5f + i * 1.01f, 5}, Vector3::one, 5.f));
  GameObject* car = Box("Car", {0, 0.6f, -5}, {1.8f, 1.f, 4.f}, 1200.f);
  all.push_back(car);
  Loop::StepFrame(Time::fixedDeltaTime());
  car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 22});
  for (int i = 0; i < 120; ++i) Loop::StepFrame(Time::fixedDeltaTime());
  std::uint64_t h = 1469598103934665603ull;
  for (GameObject* g : all) {
    Vector3 p = g->transform()->position();
    for (float f : {p.x, p.y, p.z}) {
      std::uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      for (int k = 0; k < 4; ++k) {
        h ^= (bits >> (8 * k)) & 0xffu;
        h *= 1099511628211ull;
      }
    }
  }
  return h;
}

TEST_F(DeterminismTest, ScriptedCrashMatchesTheGoldenHash) {
  std::uint64_t first = ScriptedCrash();
  EXPECT_EQ(ScriptedCrash(), first) << "two runs of the same scene differ";
  // Changes to stepping, sync or contact handling show up here; update the figure only on purpose.
  constexpr std::uint64_t kGolden = 17189144188893089590ull;
  EXPECT_EQ(first, kGolden);
}

}  // namespace
}  // namespace engine::test
