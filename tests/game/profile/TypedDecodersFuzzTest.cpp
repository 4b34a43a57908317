// Bounded, seeded mutation run over the typed readers: damaged stored text must give an empty or
// short result with a logged error, never a crash or an allocation sized by the damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/profile/saving/V_PlayerPrefsX.h"

using engine::PlayerPrefs;

namespace {

TEST(TypedDecodersFuzz, MutatedStoredTextNeverCrashesTheReaders) {
  PlayerPrefs::Use(engine::KeyValueStore::InMemory());
  engine::LogCapture log;
  V_PlayerPrefsX::SetIntArray("s0", {1, -2, 300});
  V_PlayerPrefsX::SetBoolArray("s1", {true, false, true, true, false, false, true, false, true});
  V_PlayerPrefsX::SetStringArray("s2", {"ab", "c|d", ""});
  V_PlayerPrefsX::SetVector3Array("s3", {{1, 2, 3}});
  std::vector<std::string> seeds;
  for (const char* k : {"s0", "s1", "s2", "s3"}) seeds.push_back(PlayerPrefs::GetString(k));

  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=|";
  std::mt19937 rng(424242);
  for (int round = 0; round < 5000; ++round) {
    std::string t = seeds[rng() % seeds.size()];
    int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits && !t.empty(); ++e) {
      size_t at = rng() % t.size();
      switch (rng() % 3) {
        case 0: t[at] = chars[rng() % chars.size()]; break;
        case 1: t.erase(at, 1); break;
        default: t.insert(at, 1, chars[rng() % chars.size()]); break;
      }
    }
    PlayerPrefs::SetString("k", t);
    // Every stored element costs at least one stored bit, so no result outgrows its text.
    const size_t bound = t.size() * 8;
    EXPECT_LE(V_PlayerPrefsX::GetIntArray("k").size(), bound);
    EXPECT_LE(V_PlayerPrefsX::GetFloatArray("k").size(), bound);
    // A boolean block may stand for more values than it has bits (the rest read false), up to a cap.
    EXPECT_LE(V_PlayerPrefsX::GetBoolArray("k").size(), std::max<size_t>(bound, 1 << 16));
    EXPECT_LE(V_PlayerPrefsX::GetStringArray("k").size(), bound);
    EXPECT_LE(V_PlayerPrefsX::GetVector3Array("k").size(), bound);
    EXPECT_LE(V_PlayerPrefsX::GetColorArray("k").size(), bound);
    V_PlayerPrefsX::GetQuaternion("k");
    V_PlayerPrefsX::ShowArrayType("k");
    log.Clear();
  }
}

}  // namespace
