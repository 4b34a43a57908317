#pragma once
// The screen manager's own fader: alpha fades of views in real time, one per canvas group, driven
// once per frame. While one runs the manager's root group takes no input.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/orvikui/UIManagerTypes.h"

namespace Orvik::UI {

class UIDefaultAnimation : public engine::Component {
 public:
  struct AnimationProcess {
    engine::Ref<engine::CanvasGroup> mainGroup;
    engine::Ref<engine::CanvasGroup> localGroup;
    float startValue = 0, finishValue = 1, time = 0.2f;
    std::function<void()> func;
    float interpolateValue = 0;
    const engine::Ref<engine::CanvasGroup>& LocalGroup() const { return localGroup; }
  };

  std::vector<std::shared_ptr<AnimationProcess>> animationProcesses;
  engine::Ref<engine::CanvasGroup> mainCanvasGroup;

  void AddProcess(engine::GameObject* view, bool state, UIManagerTypes::EnTypeUI type, std::function<void()> func);
  void AddProcessOfNecessity(engine::GameObject* view, bool state, UIManagerTypes::EnTypeUI type);

  void Awake() override;
  void Update() override;

 private:
  float TimeOf(UIManagerTypes::EnTypeUI type) const;
};

}  // namespace Orvik::UI
