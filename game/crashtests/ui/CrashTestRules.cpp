/*
 * Rates results, keeps the stored bests and formats numbers for the crash tests. Bests and the
 * finished-level counter live in PlayerPrefs, where a missing key reads as zero. Conversions to
 * int go through double and are clamped before the cast, so extreme speeds cannot overflow.
 */
#include "game/crashtests/ui/CrashTestRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/KeyValueStore.h"
#include "engine/core/math/Random.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/ui/Text.h"

namespace crashtests {

namespace {
constexpr const char* kSessionLevelsCompleted = "SessionLevelsCompleted";
}

// With step 70, 209.9 is cut to 209 and gives 2 stars, 210 gives 3, and 500 works out at 7 but is
// clamped to 3. Negative results, NaN, infinity and a step of zero or less give 0.
int StarsFor(float result, int step) {
  if (step <= 0 || !std::isfinite(result)) return 0;
  double whole = std::trunc(static_cast<double>(result));
  double stars = std::trunc(whole / step);
  return static_cast<int>(std::clamp(stars, 0.0, 3.0));
}

float ReadBestFloat(std::string_view key) { return engine::PlayerPrefs::GetFloat(key, 0.f); }
int ReadBestInt(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0); }

bool StoreBestIfGreater(std::string_view key, float result) {
  // Written as a negated "greater than" so that NaN, which fails every comparison, is rejected as
  // well.
  if (!(result > ReadBestFloat(key))) return false;
  engine::PlayerPrefs::SetFloat(key, result);
  return true;
}

bool StoreBestIfGreater(std::string_view key, int result) {
  if (result <= ReadBestInt(key)) return false;
  engine::PlayerPrefs::SetInt(key, result);
  return true;
}

FakeStats DrawFakeStats(float speed) {
  FakeStats s;
  float d = speed + engine::Random::Range(-0.7f * speed, 0.7f * speed);
  // At speed 50 the draw lies between 15 and 85; at 100 it can reach 170 and is cut to 100.
  s.deformation = d < 0 ? 0.f : std::min(d, 100.f);
  float e = speed + engine::Random::Range(-0.5f * speed, 0.5f * speed);
  // Survival falls as speed rises: at 50 the draw of 25 to 75 leaves 75 to 25 percent.
  s.survival = e < 0 ? 100.f : 100.f - std::min(e, 100.f);
  return s;
}

std::string GeneralFloat(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

int Whole(float v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(static_cast<double>(v));
  // Both limits are exact in double; as a float the upper one would round up to 2147483648, past
  // the int range.
  return static_cast<int>(std::clamp(t, -2147483648.0, 2147483647.0));
}

std::string WholeNumber(float v) { return std::to_string(Whole(v)); }

std::string TwoDecimals(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

void Append(engine::Text* label, std::string_view suffix) {
  if (!label) return;
  label->SetText(label->text() + std::string(suffix));
}

void CountFinishedLevel() {
  engine::PlayerPrefs::SetInt(kSessionLevelsCompleted, engine::PlayerPrefs::GetInt(kSessionLevelsCompleted, 0) + 1);
}

int FinishedLevels() { return engine::PlayerPrefs::GetInt(kSessionLevelsCompleted, 0); }

void SendAnalytics(std::string_view eventName) { engine::EngineAnalytics::CustomEvent(eventName); }

}  // namespace crashtests
