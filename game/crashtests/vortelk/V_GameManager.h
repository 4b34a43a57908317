#pragma once
// The crash-launch template's game: menus, the choice, purchase and upgrades of its cars, the start,
// the launch, the score of a run paid in its own currency, and the unlocking of its levels.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class V_GameManager : public engine::Component {
 public:
  static inline engine::Event<> OnGameStarted, OnGameFinished, OnPlayerLaunched;
  std::string_view TypeName() const override { return "V_GameManager"; }
};
