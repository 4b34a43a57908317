/*
 * Fills one score popup and starts its fade, so the same object can be shown again for the next
 * score.
 */
#include "game/modes/PreviousScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Animator.h"

namespace {
std::string Title(ScoreCanvas::scoretype type) {
  using ScoreCanvas::scoretype;
  switch (type) {
    case scoretype::crash: return engine::Localization::Text("scores_crash");
    case scoretype::launchspeed: return engine::Localization::Text("scores_launch");
    case scoretype::drift: return engine::Localization::Text("scores_drift");
    case scoretype::airtime: return engine::Localization::Text("scores_airtime");
    case scoretype::barrelroll: return "BARREL ROLL!";
    case scoretype::flip: return "FLIP!";
  }
  // Reached just for a value outside the enumeration, which gives an empty title.
  return {};
}

// Resets alpha alone and keeps the label's tint; without it a popup shown again could start from
// the transparency its last fade left.
void Opaque(engine::Text* t) {
  if (!t) return;
  engine::Color c = t->color;
  c.a = 1.f;
  t->color = c;
}
}  // namespace

void PreviousScore::ShowPrevScore(float points, ScoreCanvas::scoretype type) {
  // Switched on first, so that the animation is started on an active object.
  gameObject()->SetActive(true);
  Opaque(title.get());
  Opaque(score.get());
  if (auto* anim = GetComponent<engine::Animator>()) anim->Play("Fade");
  if (title) title->SetText(Title(type));
  if (score) score->SetText(engine::text::FormatNumber(points, "0"));
}
