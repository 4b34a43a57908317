/*
 * Shows one popup by switching its object on, restoring both texts, starting the fade and filling
 * in the words.
 */
#include "game/modes/trickscore/PreviousScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"

namespace {
void Opaque(engine::Text* t) {
  if (!t) return;
  engine::Color c = t->color;
  c.a = 1.f;
  t->color = c;
}
}  // namespace

void PreviousScore::Awake() {
  _animator = GetComponent<engine::Animator>();
  Hide();
}

void PreviousScore::Hide() { gameObject()->SetActive(false); }

void PreviousScore::ShowPrevScore(float points, ScoreCanvas::scoretype type) {
  gameObject()->SetActive(true);
  // An earlier fade may have left the texts transparent, so each show starts again from alpha 1.
  Opaque(title.get());
  Opaque(score.get());
  if (_animator) _animator->Play("Fade");
  if (title) title->SetText(ScoreCanvas::TitleOf(type));
  if (score) score->SetText(engine::text::FormatNumber(points, "0"));
}
