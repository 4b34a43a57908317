#pragma once
// What the second package's car code hands to the arena modes. The modes' managers and watchers implement
// these (the fall-cars map generator, the derby manager, the computer car's health watcher, the arena HUD);
// the car code finds them in the loaded scenes or on the car.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/secondpackage/UserInput.h"

// Health watcher on a computer car: told the average part health after each damage batch.
class BotHealthLink : public engine::Component {
 public:
  virtual void UpdatePlayerHealth(float value) = 0;
};

// The fall-cars race: appends the player's body to its racers, marks the car as the player's
// (PlayerScript) and makes the body its player.
class FallCarsRaceLink : public engine::Component {
 public:
  virtual void AddPlayerCar(engine::Rigidbody* body) = 0;
};

// The offline derby: takes the body as its player and marks the car as the player's (PlayerScript).
class DerbyLink : public engine::Component {
 public:
  virtual void SetPlayerCar(engine::Rigidbody* body) = 0;
};

// The arena HUD: its left and right steering buttons feed this input.
class SteeringButtonsLink : public engine::Component {
 public:
  virtual void SetSteeringInput(engine::secondpackage::UserInput* input) = 0;
};
