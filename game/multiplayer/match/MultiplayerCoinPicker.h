#pragma once
// The HUD arrow that points at the room coin while one lies on the map, hidden otherwise.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class MultiplayerCoinPicker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> arrow;  // scene data

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MultiplayerCoinPicker"; }

  void Show(engine::Transform* coin);
  void Hide();

 private:
  engine::Routine Point(engine::Ref<engine::Transform> coin);

  engine::RoutineHandle _navigationRoutine;
  int spawnedHandler_ = 0;
  int pickedHandler_ = 0;
};
