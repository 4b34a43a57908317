#pragma once
// The leave confirmation of the pause panel: its title says whether a mission is given up or the level
// left for the garage; yes leaves, no closes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ExitConfirmPanel : public engine::Component {
 public:
  static inline engine::Ref<ExitConfirmPanel> Instance;
  engine::Ref<engine::Text> Title;

  void Show();
  void Hide();
  void ConfirmExit(bool confirm);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "ExitConfirmPanel"; }
};
