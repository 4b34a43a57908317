#pragma once
// The start countdown: icons 3, 2, 1 in real time, also while the game is paused.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class CountdownTimer : public engine::Component {
 public:
  std::vector<std::shared_ptr<const engine::Sprite>> numerical;  // [2] shows 3, [1] 2, [0] 1
  engine::Ref<engine::Image> timerIcon;
  void StartCountdown();
  void PauseCountdown();
  void Start() override;
  std::string_view TypeName() const override { return "CountdownTimer"; }

 private:
  engine::Routine Count(bool sounds);
};
