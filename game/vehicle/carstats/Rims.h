#pragma once
// One rim variant of a car, with the id the garage selects it by. (Renderers here have no shadow switch,
// so there is nothing to turn on when it starts.)
#include "engine/core/Component.h"

class Rims : public engine::Component {
 public:
  int Id = 0;
  std::string_view TypeName() const override { return "Rims"; }
};
