#pragma once
// The holder of the on-screen arrow towards the next checkpoint: hidden when created (scenes link it
// after creation, so they place it hidden), shown, turned and
// hidden by the missions. The newest instance wins.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class WaypointArrow : public Common::Utils::ComponentSingleton<WaypointArrow> {
 public:
  WaypointArrow() { needUnparentSelf = false; }
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::GameObject> arrow;

  void ShowArrow() {
    if (arrow) arrow->SetActive(true);
  }
  void HideArrow() {
    if (arrow) arrow->SetActive(false);
  }
  std::string_view TypeName() const override { return "WaypointArrow"; }

 protected:
  void Init() override {
    Transform = transform();
    HideArrow();
  }
};
