#pragma once
// The derby manager's side of the second package's scene controller: the spawned player car becomes
// the derby's player and is marked as the player's.
#include "game/vehicle/softbody/ArenaLinks.h"

class DerbyPlayerLink : public DerbyLink {
 public:
  void SetPlayerCar(engine::Rigidbody* body) override;
  std::string_view TypeName() const override { return "DerbyPlayerLink"; }
};
