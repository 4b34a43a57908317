#pragma once
// Easing functions of the tweening library: map linear progress 0..1 to eased progress.
namespace engine {

enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce
};

// Eased progress for t in 0..1; exact at both ends (0 -> 0, 1 -> 1).
float EaseValue(Ease ease, float t);

}  // namespace engine
