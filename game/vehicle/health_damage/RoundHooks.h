#pragma once
// What a car's health and damage tell the round they drive in, and the round's parts they drive. The
// arena modes implement the parts and subscribe to the events (with themselves as owner), so the car
// code knows no mode class; a level without them skips those steps.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CarHealth;

// Marks the human player's car in single player (PlayerScript); a car without it is a computer car.
class PlayerCarMark {
 public:
  virtual ~PlayerCarMark() = default;
};

// The health bar over a car, from the "BotCanvas" resource (BotHPSlider).
class CarHealthBar : public engine::Component {
 public:
  virtual void UpdateSliderValue(float fraction) = 0;
};

// The crash points of a scoring car (ScoreCounter), fed by the car's impacts.
class CrashScoreCounter : public engine::Component {
 public:
  virtual void CrashScore(float damage) = 0;
};

struct CarHealthEvents {
  // Single player: the player's car set its maximum hit points at its start (the health display).
  static engine::Event<float, CarHealth*>& playerMaxHealthSet();
  // Single player: the player's hit points changed.
  static engine::Event<float, CarHealth*>& playerHealthChanged();
  // The player's car is wrecked: game-over objects hide, a running mission hides its arrow, the HUD locks.
  static engine::Event<CarHealth*>& playerWrecked();
  // A computer car's death view begins: game-over objects hide.
  static engine::Event<>& botDeathViewStarted();
  // A computer car is wrecked: the derby counts it out.
  static engine::Event<CarHealth*>& botWrecked();
  // Asked as a computer car's death view ends: a subscriber sets the flag when every computer car of
  // the round is wrecked (the bot spawner), and the view leaves slow motion and the camera as they are.
  static engine::Event<bool&>& allBotsCrashed();
};
