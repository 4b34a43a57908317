#pragma once
// On-screen arrow towards the next checkpoint. Least form: hiding it.
#include "engine/core/Ref.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class WaypointArrow : public Common::Utils::ComponentSingleton<WaypointArrow> {
 public:
  WaypointArrow() { needUnparentSelf = false; }
  engine::Ref<engine::GameObject> arrow;
  void HideArrow() {
    if (arrow) arrow->SetActive(false);
  }
  std::string_view TypeName() const override { return "WaypointArrow"; }

 protected:
  void Init() override {}
};
