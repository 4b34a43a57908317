#pragma once
// The tweening library: values animated over time with easing, delay, loops and callbacks, grouped in
// sequences. Tweens run after the frame's updates (Loop::afterUpdate) in game time, or in real time
// with SetUpdate(true). A Tween is a handle; copies share the tween. Tweens on a target that has been
// destroyed are killed without callbacks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
struct TweenCore;
}

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops -1: endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: real time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTarget(const Object* target);
  Tween& SetId(std::string id);
  // The end value is taken as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given value to the current one; jumps to the given value at once.
  Tween& From();
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Kills the tween (after completing it when asked); OnKill runs once.
  void Kill(bool complete = false);
  // Jumps to the end and completes (endless loops: to the end of the current loop).
  void Complete();
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  // Back to the start (with its delay) and playing.
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind();
  // Moves to `seconds` into the tween (loops included).
  void Goto(float seconds, bool andPlay = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  float Duration(bool includeLoops = true) const;  // -1 for endless loops
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float delay() const;
  int CompletedLoops() const;
  const Object* target() const;
  const std::string& id() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return core_ == o.core_; }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and callbacks. Its own ease defaults to linear.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // Empty when `t` is not a sequence.
  Sequence(const Tween& t);  // NOLINT(google-explicit-constructor)

  Sequence& Append(const Tween& t);
  Sequence& Join(const Tween& t);  // at the start of the last appended or joined tween
  Sequence& Insert(float at, const Tween& t);
  Sequence& Prepend(const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn);
};

// The library's entry points and the control face for tests.
class Tweens {
 public:
  // A float tween over a getter and setter.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  // A tween that only waits (for timers).
  static Tween Interval(float duration);
  static Sequence CreateSequence();
  static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

  // Kills the tweens whose target is `target` (or whose id is `id`); returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object* target);
  static int CompleteAll();
  static bool IsTweening(const Object* target);
  static std::vector<Tween> TweensOf(const Object* target);
  static int PlayingCount();  // playing, not inside a sequence
  static int ActiveCount();

  // Advances every tween by `seconds`, whatever its time mode (tests).
  static void Step(float seconds);

  static Ease defaultEase;       // OutQuad
  static float timeScale;        // global multiplier
  static bool defaultAutoKill;   // true
};

namespace detail {

// The engine side of a tween: how to start it and how to set its value for a progress.
struct TweenCore : std::enable_shared_from_this<TweenCore> {
  bool isSequence = false;
  std::function<void()> startup;                   // takes the start value
  std::function<void(float eased, int loop)> apply;  // sets the value
  std::function<void()> makeFrom;                  // swaps start and end and applies the start
  std::function<void()> makeRelative;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  const Object* target = nullptr;
  std::weak_ptr<ObjectHandle> targetHandle;
  bool hasTargetHandle = false;
  std::string id;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  bool active = true, playing = true, started = false, complete = false, backwards = false;
  bool inSequence = false;
  float position = 0;      // seconds into the tween, loops included, delay excluded
  float delayElapsed = 0;
  long createdFrame = 0;

  struct Item {
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    float at = 0;
    bool fired = false;
  };
  std::vector<Item> items;
  float lastStart = 0;  // where Join places

  float FullDuration() const;  // -1 endless
  bool TargetGone() const;
  void Startup();
  // Applies the value for `pos` and runs loop and completion callbacks when moving forward.
  void GotoPosition(float pos, bool fireCallbacks);
  void ApplyAt(float pos);
  void Advance(float dt);
  void DoKill(bool callCallbacks);
  void Finish();
};

// The running list (engine side).
void RegisterTween(const std::shared_ptr<TweenCore>& core);

// A float tween between values read and written by functions; T is float, Vector2, Vector3 or Color.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                     const Object* target);

}  // namespace detail
}  // namespace engine
