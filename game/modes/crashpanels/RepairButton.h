#pragma once
// The rewarded-video repair: after the video the car container's car loses its dents and broken-off
// parts, gets its hit points back and a full nitro tank.
#include "engine/core/Component.h"

class RepairButton : public engine::Component {
 public:
  bool canLaunch = true;
  void RepairButtonClick();
  std::string_view TypeName() const override { return "RepairButton"; }

 private:
  void RepairHeldCar();
};
