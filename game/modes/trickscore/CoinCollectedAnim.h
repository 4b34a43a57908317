#pragma once
// A coin pick-up's animation: plays "CoinCollected" each time it is switched on; the clip's end calls
// AnimFinished, which pays the coin and puts the animation away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

class CoinCollectedAnim : public engine::Component {
 public:
  CoinCollectedAnim();
  void AnimFinished();
  void OnEnable() override;
  std::string_view TypeName() const override { return "CoinCollectedAnim"; }

 private:
  engine::Ref<engine::Animator> _animator;
};
