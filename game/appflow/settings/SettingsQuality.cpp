/*
 * Moves an index through the quality levels or physics steps, shows the matching marker, stores
 * the index and hands the setting to the engine. The buttons step the index with Wrap and then
 * call the matching Apply method, so screen and store change together; Start restores the quality
 * by the same path. SettingsPhysics works apart from this: it sets one of three fixed steps
 * directly and stores nothing.
 */
#include "game/appflow/settings/SettingsQuality.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Device.h"

using engine::PlayerPrefs;

namespace {
constexpr int kDefaultQuality = 2;
constexpr float kPhysicsSteps[3] = {0.03f, 0.02f, 0.01f};

// Only the marker at `index` shows.
void Mark(const std::vector<engine::Ref<engine::GameObject>>& markers, int index) {
  // Hiding them all first means an index outside the list leaves no marker showing.
  for (auto& m : markers) {
    if (m) m->SetActive(false);
  }
  if (index >= 0 && index < static_cast<int>(markers.size()) && markers[static_cast<size_t>(index)]) {
    markers[static_cast<size_t>(index)]->SetActive(true);
  }
}

// One step past either end comes out at the other: with n = 3, -1 gives 2 and 3 gives 0. An empty
// list gives 0.
int Wrap(int i, int n) { return n <= 0 ? 0 : (i < 0 ? n - 1 : (i >= n ? 0 : i)); }
}  // namespace

void SettingsQuality::Start() {
  currentQuality_ = PlayerPrefs::GetInt(kQualityKey, kDefaultQuality);
  int levels = static_cast<int>(qualityNames.size());
  // Without markers there is no level count to check against, so the stored number is used as it
  // is.
  if (levels > 0 && (currentQuality_ < 0 || currentQuality_ >= levels)) {
    engine::Debug::LogWarning("[SettingsQuality] stored quality " + std::to_string(currentQuality_) +
                              " is not one of the " + std::to_string(levels) + " levels; using " +
                              std::to_string(kDefaultQuality));
    currentQuality_ = Wrap(kDefaultQuality, levels);
  }
  ApplyQuality();
}

void SettingsQuality::ApplyQuality() {
  Mark(qualityNames, currentQuality_);
  PlayerPrefs::SetInt(kQualityKey, currentQuality_);
  engine::QualitySettings::SetQualityLevel(currentQuality_, true);
}

void SettingsQuality::ApplyPhysics() {
  Mark(timeNames, currentTime_);
  PlayerPrefs::SetInt(kPhysicsKey, currentTime_);
  // times and timeNames are separate lists, so an index with a marker may have no step; the engine
  // then keeps its current one.
  if (currentTime_ >= 0 && currentTime_ < static_cast<int>(times.size())) {
    engine::Time::SetFixedDeltaTime(times[static_cast<size_t>(currentTime_)]);
  } else {
    engine::Debug::LogWarning("[SettingsQuality] no physics step for choice " + std::to_string(currentTime_));
  }
}

void SettingsQuality::BtnLeftQuality() {
  currentQuality_ = Wrap(currentQuality_ - 1, static_cast<int>(qualityNames.size()));
  ApplyQuality();
}

void SettingsQuality::BtnRightQuality() {
  currentQuality_ = Wrap(currentQuality_ + 1, static_cast<int>(qualityNames.size()));
  ApplyQuality();
}

void SettingsQuality::BtnLeftPhysics() {
  currentTime_ = Wrap(currentTime_ - 1, static_cast<int>(timeNames.size()));
  ApplyPhysics();
}

void SettingsQuality::BtnRightPhysics() {
  currentTime_ = Wrap(currentTime_ + 1, static_cast<int>(timeNames.size()));
  ApplyPhysics();
}

void SettingsPhysics::SelectMe(int n) {
  // Keeps n inside kPhysicsSteps; a refused value leaves buttons and step untouched.
  if (n < 0 || n > 2) return;
  for (size_t i = 0; i < 3; ++i) {
    if (i < btnsOff.size() && btnsOff[i]) btnsOff[i]->SetActive(true);
    if (i < btnsOn.size() && btnsOn[i]) btnsOn[i]->SetActive(false);
  }
  auto k = static_cast<size_t>(n);
  if (k < btnsOff.size() && btnsOff[k]) btnsOff[k]->SetActive(false);
  if (k < btnsOn.size() && btnsOn[k]) btnsOn[k]->SetActive(true);
  engine::Time::SetFixedDeltaTime(kPhysicsSteps[n]);
}
