/*
 * Keeps slow motion, pause and freeze as separate facts in one static State. The public calls
 * change a fact and then run Apply, which works out the engine's scale afresh, so no earlier scale
 * has to be saved or restored.
 */
#include "game/foundation/utils/TimeScaleOwner.h"

#include <string>

#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

struct State {
  int slowId = 0;  // 0: no slow motion
  float slowScale = 1.f;
  int lastId = 0;
  bool paused = false;
  bool frozen = false;
};

State& Now() {
  static State state;
  static engine::RuntimeEpoch epoch;
  if (epoch.Renewed()) {
    state = State{};
    // Nothing of a level's time survives it; the loaders set the new scene's scale themselves.
    engine::SceneManager::sceneUnloaded().Add([](const std::string&) {
      // The id counter outlives the clearing, so an id still held from the old scene cannot match
      // a new slow motion.
      const int last = Now().lastId;
      Now() = State{};
      Now().lastId = last;
    });
  }
  return state;
}

}  // namespace

void TimeScaleOwner::Apply() {
  const State& s = Now();
  float scale = 1.f;
  // Zero wins over slow motion: with slowScale 0.3 and paused set the scale is 0, and Resume
  // brings back 0.3 if that slow motion still runs.
  if (s.frozen || s.paused) {
    scale = 0.f;
  } else if (s.slowId != 0) {
    scale = s.slowScale;
  }
  engine::Time::SetTimeScale(scale);
}

int TimeScaleOwner::BeginSlowMotion(float scale) {
  State& s = Now();
  s.slowId = ++s.lastId;
  s.slowScale = scale;
  Apply();
  return s.slowId;
}

void TimeScaleOwner::EndSlowMotion(int id) {
  State& s = Now();
  // If slow motion 1 was replaced by 2, ending 1 does nothing. Id 0 means none and is ignored.
  if (id == 0 || s.slowId != id) return;
  s.slowId = 0;
  s.slowScale = 1.f;
  Apply();
}

void TimeScaleOwner::Pause() {
  Now().paused = true;
  Apply();
}

void TimeScaleOwner::Resume() {
  Now().paused = false;
  Apply();
}

void TimeScaleOwner::Freeze() {
  Now().frozen = true;
  Apply();
}

void TimeScaleOwner::Reset() {
  State& s = Now();
  const int last = s.lastId;
  s = State{};
  s.lastId = last;
  Apply();
}

bool TimeScaleOwner::paused() { return Now().paused; }
bool TimeScaleOwner::frozen() { return Now().frozen; }
float TimeScaleOwner::slowMotion() { return Now().slowId != 0 ? Now().slowScale : 1.f; }
