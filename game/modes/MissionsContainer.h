#pragma once
// The map's checkpoint missions: every mission under it (inactive ones too), the selected one, and the
// start of the mission the session asks for when the map loads.
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class MissionController;

class MissionsContainer : public Common::Utils::ComponentSingleton<MissionsContainer> {
 public:
  MissionsContainer() { needUnparentSelf = false; }

  std::vector<engine::Ref<MissionController>> MissionControllers;
  engine::Ref<MissionController> CurrentMissionController;

  void Start() override;

  // Every mission without stars is switched on with a new start zone.
  void EnableMissions();
  // `current` becomes the selected mission; every other mission object is switched off.
  void DisableMissionsExceptCurrent(MissionController* current);
  bool IsMissionInProgress() const;
  int GetTotalMissionsCount() const { return static_cast<int>(MissionControllers.size()); }
  int GetFinishedMissionsCount() const;

  std::string_view TypeName() const override { return "MissionsContainer"; }

 protected:
  // A wreck of the player's car during a mission hides the arrow.
  void Init() override;
};
