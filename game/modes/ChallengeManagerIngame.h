#pragma once
// The time-trial challenge. Least form: its presence marks the spawned car as the player's.
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class ChallengeManagerIngame : public Common::Utils::ComponentSingleton<ChallengeManagerIngame> {
 public:
  std::string_view TypeName() const override { return "ChallengeManagerIngame"; }

 protected:
  void Init() override;
};
