#pragma once
// Pauses the level and resumes it, switching the driving controls off meanwhile.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PauseButton : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> DriveThings;
  void Pause();
  void UnPause();
  std::string_view TypeName() const override { return "PauseButton"; }

 private:
  engine::Routine Resume();
  engine::RoutineHandle resume_;
};
