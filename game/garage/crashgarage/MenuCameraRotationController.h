#pragma once
// The showroom camera's self-turn: on while the garage is on show, held back while the garage status
// channel says a garage screen is busy (upgrades, wheels).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/CarSelectionCamera.h"
#include "game/foundation/utils/eventsenders/BoolEventSender.h"

class MenuCameraRotationController : public engine::Component {
 public:
  engine::Ref<engine::CarSelectionCamera> orbit;  // on the same object when unset
  std::shared_ptr<Common::Utils::EventSenders::BoolEventSender> garageStatusEvent;

  void SetRotationStatus(bool status);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MenuCameraRotationController"; }

 private:
  int listener_ = 0;
};
