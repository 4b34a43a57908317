#pragma once
// One set of rim variants of a car (say, the rims of one wheel): showing an id shows the variants with
// that id and hides the rest.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/carstats/Rims.h"

class CarRims : public engine::Component {
 public:
  std::vector<engine::Ref<Rims>> rims;

  // Fills `rims` anew from this object and below it, inactive ones included, in hierarchy order.
  void GetRims();
  // Fills `rims` when empty, then hides every variant.
  void ResetRims();
  void SetRims(int id);
  // The ids of the variants as the list stands, without filling it.
  std::vector<int> GetAvailableRimsIds() const;
  std::string_view TypeName() const override { return "CarRims"; }
};
