#pragma once
// Animator: a state machine over named clips, driven by float, int, bool and trigger parameters.
// Headless a clip is only a length: states advance in time, transitions switch instantly, and the
// events placed at the end of a clip call methods by name on the object (engine::Methods) and are
// recorded. Tests can jump a clip to its end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 1.f;  // clip length in seconds at speed 1
  bool loop = false;
  float speed = 1.f;
  std::string speedParameter;         // a float parameter multiplying the speed, when set
  std::vector<std::string> endEvents;  // methods called when the clip reaches its end
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalised time of the source state
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

class AnimatorController : public Object {
 public:
  explicit AnimatorController(std::string name = "AnimatorController") : Object(std::move(name)) {}
  AnimatorController& AddState(AnimatorState s);
  AnimatorController& AddTransition(AnimatorTransition t);
  AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  const AnimatorState* FindState(const std::string& name) const;

  std::vector<AnimatorState> states;  // the first is the default state
  std::vector<AnimatorTransition> transitions;
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    float defaultValue;
  };
  std::vector<Parameter> parameters;
};

class Animator : public Component {
 public:
  enum class UpdateMode { Normal, UnscaledTime };
  struct EventRecord {
    std::string state, function;
    long frame;
  };

  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1.f;
  UpdateMode updateMode = UpdateMode::Normal;

  void SetFloat(const std::string& name, float v);
  void SetInteger(const std::string& name, int v);
  void SetBool(const std::string& name, bool v);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const;

  // Plays a state from `normalizedTime` (0 = its start), whatever is playing.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0.f);
  const std::string& currentState() const { return state_; }
  float normalizedTime() const;
  bool IsInState(const std::string& state) const { return state_ == state; }

  // Events fired so far (end-of-clip events and those fired by tests).
  const std::vector<EventRecord>& events() const { return events_; }
  // Calls an animation event's method now, as the clip would.
  void FireEvent(const std::string& function);
  // Moves the current state to the end of its clip, firing its end events.
  void CompleteCurrentClip();
  // Names of the triggers set, in order (for tests).
  const std::vector<std::string>& triggerHistory() const { return triggers_; }

  void Update() override;
  std::string_view TypeName() const override { return "Animator"; }

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    bool b = false;
  };
  Value* Param(const std::string& name, AnimatorParameterType type);
  void EnsureInit();
  void Advance(float dt);
  bool CheckTransitions();
  void EnterState(const std::string& name, float normalizedTime);
  void FireEnd();
  std::map<std::string, Value> params_;
  std::string state_;
  float time_ = 0;
  bool endFired_ = false;
  bool init_ = false;
  std::vector<EventRecord> events_;
  std::vector<std::string> triggers_;
};

}  // namespace engine
