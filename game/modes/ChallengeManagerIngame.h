#pragma once
// The time-trial challenge. Least form: its running flag, which GO sets, and the player's defeat.
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class ChallengeManagerIngame : public Common::Utils::ComponentSingleton<ChallengeManagerIngame> {
 public:
  bool isGame = false;
  void Lose() {}
  std::string_view TypeName() const override { return "ChallengeManagerIngame"; }

 protected:
  void Init() override {}
};
