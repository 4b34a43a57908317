#pragma once
// How a car of the second car package joins the fall-cars race: its game controller finds this beside
// the generator and hands over the player's body, as the arena spawner does for its cars.
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/softbody/ArenaLinks.h"

class FallCarsRaceEntry : public FallCarsRaceLink {
 public:
  void AddPlayerCar(engine::Rigidbody* body) override;
  std::string_view TypeName() const override { return "FallCarsRaceEntry"; }
};
