#pragma once
// The arrow pointing at a mission's next checkpoint: hidden when created, shown while a mission runs.
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class WaypointArrow : public Common::Utils::ComponentSingleton<WaypointArrow> {
 public:
  WaypointArrow() { needUnparentSelf = false; }
  engine::Ref<engine::GameObject> arrow;
  void ShowArrow() {
    if (arrow) arrow->SetActive(true);
  }
  void HideArrow() {
    if (arrow) arrow->SetActive(false);
  }
  std::string_view TypeName() const override { return "WaypointArrow"; }

 protected:
  void Init() override { HideArrow(); }
};
