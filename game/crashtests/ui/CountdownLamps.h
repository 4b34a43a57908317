#pragma once
// The start lamps: red, red, yellow, then green, one game second apart.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/crashtests/ui/Lamp.h"

class CountdownLamps : public engine::Component {
 public:
  std::vector<engine::Ref<Lamp>> green, yellow, red;
  void StartCountdown();
  void Start() override { Normalise(); }
  std::string_view TypeName() const override { return "CountdownLamps"; }

 private:
  void Normalise();
  engine::Routine Count();
};
