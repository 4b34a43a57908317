#pragma once
// A finish-menu label that slides in from off screen (in real time, so pause and slow motion do not
// slow it), then starts the count of the number on it; the two animations end together.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/RectTransform.h"

class VT_ButtonSlideAnimation : public engine::Component {
 public:
  enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };

  SlideFrom slideFrom = SlideFrom::Left;
  bool actWhenEnabled = false;
  bool playSound = true;
  engine::Ref<engine::RectTransform> getRect;
  engine::Vector2 originalPosition;
  bool actNow = false;
  bool endedAnimation = false;
  engine::Ref<VT_ButtonSlideAnimation> playWhenThisEnds;
  engine::Ref<engine::AudioSource> slidingAudioSource;

  void Animate();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  std::string_view TypeName() const override { return "VT_ButtonSlideAnimation"; }

 private:
  void SetOffset();
};
