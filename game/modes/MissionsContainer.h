#pragma once
// The checkpoint missions. Least form: whether a mission is in progress; a wreck then hides the arrow.
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class MissionsContainer : public Common::Utils::ComponentSingleton<MissionsContainer> {
 public:
  bool missionInProgress = false;
  bool IsMissionInProgress() const { return missionInProgress; }
  std::string_view TypeName() const override { return "MissionsContainer"; }

 protected:
  void Init() override;
};
