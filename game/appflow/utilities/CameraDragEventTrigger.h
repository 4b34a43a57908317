#pragma once
// Binds touch drags on its object to the level's chase camera. The chase camera belongs to the car
// code above this layer, which installs `chaseCamera` to reach it.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventTrigger.h"

// The three drag calls of the chase camera that exists now.
struct ChaseCameraDrag {
  std::function<void(engine::PointerEventData&)> begin, drag, end;
};

class CameraDragEventTrigger : public engine::Component {
 public:
  static inline std::function<std::optional<ChaseCameraDrag>()> chaseCamera;

  engine::Ref<engine::EventTrigger> eventTrigger;
  bool isInited = false;

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "CameraDragEventTrigger"; }

 private:
  static std::optional<ChaseCameraDrag> Camera();
  void Bind(const ChaseCameraDrag& cam);
  engine::Routine Retry();
};

namespace ExtensionMethods {
void AddListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                 std::function<void(engine::PointerEventData&)> listener);
}
