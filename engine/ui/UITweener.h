#pragma once
// The widget package's tween components: a value from `from` to `to` over `duration` after `delay`,
// once, looping or ping-pong, in real time by default. The component switches itself off when a single
// run ends; PlayForward and PlayReverse switch it on again.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/UIButton.h"

namespace engine {

class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut };
  Style style = Style::Once;
  Method method = Method::Linear;
  float duration = 1.f;
  float delay = 0.f;
  bool ignoreTimeScale = true;
  std::vector<EventDelegate> onFinished;

  float tweenFactor() const { return factor_; }
  bool isForward() const { return direction_ > 0; }
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction, without playing.
  void ResetToBeginning();
  // Applies the value at factor 0..1.
  void Sample(float factor, bool isFinished);

  void Update() override;

 protected:
  virtual void OnUpdate(float eased) = 0;

 private:
  float factor_ = 0;
  float direction_ = 1;
  float delayLeft_ = 0;
  bool started_ = false;
};

class TweenAlpha : public UITweener {
 public:
  float from = 1, to = 1;
  float value() const;
  std::string_view TypeName() const override { return "TweenAlpha"; }

 protected:
  void OnUpdate(float e) override;
};

class TweenPosition : public UITweener {
 public:
  Vector3 from, to;
  bool worldSpace = false;
  std::string_view TypeName() const override { return "TweenPosition"; }

 protected:
  void OnUpdate(float e) override;
};

class TweenScale : public UITweener {
 public:
  Vector3 from = Vector3::one, to = Vector3::one;
  std::string_view TypeName() const override { return "TweenScale"; }

 protected:
  void OnUpdate(float e) override;
};

}  // namespace engine
