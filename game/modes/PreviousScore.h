#pragma once
// One score popup: a title by score kind and the points, faded out by its "Fade" animation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ScoreCanvas {
enum class scoretype { drift = 0, crash = 1, airtime = 2, barrelroll = 3, flip = 4, launchspeed = 5 };
}

class PreviousScore : public engine::Component {
 public:
  engine::Ref<engine::Text> title, score;

  void ShowPrevScore(float points, ScoreCanvas::scoretype type);
  std::string_view TypeName() const override { return "PreviousScore"; }
};
