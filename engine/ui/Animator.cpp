/*
 * Runs a state machine over timed clips. Each Update first takes the transitions whose conditions
 * hold, then advances the clip time and fires the end events when the clip reaches its length.
 * Parameters live in one map that the setters, the conditions and the speed multiplier share,
 * filled lazily from the controller on first use. End events call methods that may themselves
 * change the state, so flags are set before firing and the state is checked again afterwards.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState s) {
  states.push_back(std::move(s));
  return *this;
}
AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
  transitions.push_back(std::move(t));
  return *this;
}
AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float v) {
  parameters.push_back({std::move(name), type, v});
  return *this;
}
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (auto& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Does nothing until a controller is assigned, so parameters can be set and a state chosen before
// that. Once it has run, parameters later added to the controller are not picked up.
void Animator::EnsureInit() {
  if (init_ || !runtimeAnimatorController) return;
  init_ = true;
  for (auto& p : runtimeAnimatorController->parameters) {
    if (params_.count(p.name)) continue;  // set before the controller was read
    Value v;
    v.type = p.type;
    v.f = p.defaultValue;
    // Bool and trigger parameters take their start value from the same number: 0 is false,
    // anything else is true.
    v.b = p.defaultValue != 0;
    params_[p.name] = v;
  }
  if (state_.empty() && !runtimeAnimatorController->states.empty()) EnterState(runtimeAnimatorController->states[0].name, 0);
}

// With a controller, an unknown name logs a warning and gives null, which turns the setter into a
// no-op. Without one the entry is created with the setter's type and kept for later. An existing
// entry keeps its own type whatever the caller passes.
Animator::Value* Animator::Param(const std::string& name, AnimatorParameterType type) {
  EnsureInit();
  auto it = params_.find(name);
  if (it == params_.end()) {
    if (runtimeAnimatorController) {
      Debug::LogWarning("Parameter '" + name + "' does not exist.");
      return nullptr;
    }
    Value v;
    v.type = type;
    it = params_.emplace(name, v).first;
  }
  return &it->second;
}

void Animator::SetFloat(const std::string& n, float v) {
  if (auto* p = Param(n, AnimatorParameterType::Float)) p->f = v;
}
void Animator::SetInteger(const std::string& n, int v) {
  // Integers share the float field so that conditions compare a single value; GetInteger rounds it
  // back. A float holds whole numbers exactly up to 16777216.
  if (auto* p = Param(n, AnimatorParameterType::Int)) p->f = static_cast<float>(v);
}
void Animator::SetBool(const std::string& n, bool v) {
  if (auto* p = Param(n, AnimatorParameterType::Bool)) p->b = v;
}
void Animator::SetTrigger(const std::string& n) {
  // The history records the name even when the controller has no such parameter.
  triggers_.push_back(n);
  if (auto* p = Param(n, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& n) {
  if (auto* p = Param(n, AnimatorParameterType::Trigger)) p->b = false;
}
float Animator::GetFloat(const std::string& n) const {
  auto it = params_.find(n);
  return it == params_.end() ? 0.f : it->second.f;
}
int Animator::GetInteger(const std::string& n) const { return static_cast<int>(std::lround(GetFloat(n))); }
bool Animator::GetBool(const std::string& n) const {
  auto it = params_.find(n);
  return it != params_.end() && it->second.b;
}
bool Animator::IsTriggerSet(const std::string& n) const { return GetBool(n); }

void Animator::EnterState(const std::string& name, float normalizedTime) {
  state_ = name;
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(name) : nullptr;
  // Converts a fraction of the clip to seconds: 0.5 in a 2-second clip starts at 1 second. A state
  // the controller does not know starts at 0.
  time_ = s ? normalizedTime * s->length : 0;
  endFired_ = false;
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
  EnsureInit();
  if (runtimeAnimatorController && !runtimeAnimatorController->FindState(state)) {
    Debug::LogWarning("Animator.Play: state '" + state + "' could not be found");
    return;
  }
  EnterState(state, normalizedTime);
}

float Animator::normalizedTime() const {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state_) : nullptr;
  // A missing state or an empty clip counts as finished, so an exit time of up to 1 is already
  // met.
  if (!s || s->length <= 0) return 1.f;
  return time_ / s->length;
}

// Recorded before the calls, so the entry names the state that raised the event even if a receiver
// switches it. Every enabled component with the method receives the call, not just the first.
void Animator::FireEvent(const std::string& function) {
  events_.push_back({state_, function, Time::frameCount()});
  bool handled = false;
  for (auto& c : gameObject()->components()) {
    if (c->IsAlive() && c->isActiveAndEnabled() && Methods::Call(*c, function)) handled = true;
  }
  if (!handled) Debug::LogWarning("[Animator] event '" + function + "' has no receiver on " + gameObject()->name());
}

void Animator::FireEnd() {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state_) : nullptr;
  if (!s) return;
  std::string state = state_;
  for (auto& fn : s->endEvents) {
    FireEvent(fn);
    if (state_ != state) break;  // an event switched state
  }
}

// Transitions are tried in the order they were added and the first that passes wins, so their
// order is their priority.
bool Animator::CheckTransitions() {
  if (!runtimeAnimatorController) return false;
  for (auto& t : runtimeAnimatorController->transitions) {
    if (!t.from.empty() && t.from != state_) continue;
    // Without this skip, an unconditional any-state transition would restart its own target on
    // every check.
    if (t.from.empty() && t.to == state_ && t.conditions.empty()) continue;
    // For a 2-second clip and an exit time of 0.75, the transition opens at 1.5 seconds.
    if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
    bool ok = true;
    for (auto& c : t.conditions) {
      auto it = params_.find(c.parameter);
      // A condition on an unknown parameter fails and blocks the transition.
      if (it == params_.end()) {
        ok = false;
        break;
      }
      const Value& v = it->second;
      switch (c.mode) {
        case AnimatorCondition::Mode::If: ok = v.b; break;
        case AnimatorCondition::Mode::IfNot: ok = !v.b; break;
        case AnimatorCondition::Mode::Greater: ok = v.f > c.threshold; break;
        case AnimatorCondition::Mode::Less: ok = v.f < c.threshold; break;
        case AnimatorCondition::Mode::Equals: ok = v.f == c.threshold; break;
        case AnimatorCondition::Mode::NotEqual: ok = v.f != c.threshold; break;
      }
      if (!ok) break;
    }
    if (!ok) continue;
    // Triggers are cleared only once all conditions have passed, so a trigger stays set while
    // another condition still holds the transition back.
    for (auto& c : t.conditions) {
      auto& v = params_[c.parameter];
      if (v.type == AnimatorParameterType::Trigger) v.b = false;  // a trigger is used up by its transition
    }
    EnterState(t.to, 0);
    return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state_) : nullptr;
  if (!s) return;
  // The three factors multiply: 2 on the animator, 0.5 on the state and 1.5 from the parameter
  // give 1.5. A named parameter that does not exist reads as 0 and stops the clip.
  float k = speed * s->speed * (s->speedParameter.empty() ? 1.f : GetFloat(s->speedParameter));
  time_ += dt * k;
  if (s->length <= 0) {
    if (!endFired_) {
      endFired_ = true;
      FireEnd();
    }
    return;
  }
  if (s->loop) {
    // One long step can finish several rounds: with a length of 0.5, reaching 1.2 seconds fires
    // the end twice and leaves 0.2.
    while (time_ >= s->length) {
      time_ -= s->length;
      FireEnd();
    }
  } else if (time_ >= s->length) {
    time_ = s->length;
    if (!endFired_) {
      // Set before firing, because an end event may enter another state, which clears the flag;
      // setting it afterwards would silence the end of the new state.
      endFired_ = true;
      FireEnd();
    }
  }
}

void Animator::Update() {
  EnsureInit();
  if (!runtimeAnimatorController) return;
  // At most a few transitions per frame, so a cycle of instant transitions cannot hang the frame.
  for (int i = 0; i < 4 && CheckTransitions(); ++i) {
  }
  // Transitions come first, so a state entered in this frame already receives this frame's time.
  Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::CompleteCurrentClip() {
  EnsureInit();
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->FindState(state_) : nullptr;
  if (!s) return;
  time_ = s->length;
  // A one-shot clip that has already fired its end does not fire it again; a looping clip fires on
  // each call.
  if (!endFired_ || s->loop) {
    endFired_ = true;
    FireEnd();
  }
}

}  // namespace engine
