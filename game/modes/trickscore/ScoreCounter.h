#pragma once
// Trick and crash score of the player's car on a free-mode map: drifting and time in the air earn 10
// points a second, a crash earns its damage; the points gather in a combo whose multiplier grows with
// each new action after a short pause, and three seconds without drift or flight pay the combo out at
// twice its points into profile money and experience (saved at once: leaving the map loses nothing).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/trickscore/ScoreCanvas.h"
#include "game/vehicle/health_damage/RoundHooks.h"

class CarHealth;
class CarPhysicsController;

class ScoreCounter : public CrashScoreCounter {
 public:
  static constexpr float delay2continue_refreshTime = 3.f;
  static constexpr float crash_delay_refreshTime = 0.75f;
  static constexpr float kPointsPerSecond = 10.f;
  // Points an action or a combo must pass to be shown or paid.
  static constexpr float kShownPoints = 10.f;
  // Least time since the previous crash for a crash to raise the multiplier.
  static constexpr float kCrashGapForMultiplier = 0.25f;

  engine::Ref<CarPhysicsController> _carControllerV3;
  float currActionScore = 0.f;
  float score = 0.f;
  bool crash_delay = false;
  float crash_delay_long = 0.f;
  float delay2continue = 0.f;
  bool reseted = false;
  int multiplicator = 0;
  float multiplicator_step = 0.2f;
  ScoreCanvas::scoretype lastScoretype = ScoreCanvas::scoretype::drift;
  float lastScore = 0.f;
  engine::Ref<CarHealth> _carHealth;
  float SPscore = 0.f;     // experience paid by this counter in this level
  float MoneyScore = 0.f;  // money paid by it, plus the map-coin rewards reported to it

  // An impact the deformation adapter processed; `damage` is half the car's speed.
  void CrashScore(float damage) override;
  void IncreaseMoneyScore(float increase_score) { MoneyScore += increase_score; }
  // Pays the running combo out and ends it.
  void ResetScore();

  void Start() override;
  void FixedUpdate() override;
  std::string_view TypeName() const override { return "ScoreCounter"; }

 private:
  bool Wrecked() const;
  void Action(ScoreCanvas::scoretype kind, float dt);
};
