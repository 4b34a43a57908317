#pragma once
// One score popup: a title by score kind and the points, faded out by its "Fade" animation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/modes/trickscore/ScoreCanvas.h"

class PreviousScore : public engine::Component {
 public:
  engine::Ref<engine::Text> title, score;

  void ShowPrevScore(float points, ScoreCanvas::scoretype type);
  void Hide();
  // Hidden until a score shows it.
  void Awake() override;
  std::string_view TypeName() const override { return "PreviousScore"; }

 private:
  engine::Ref<engine::Animator> _animator;
};
