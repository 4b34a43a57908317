#pragma once
// The panel every free-mode map opens with: the career trials completed and the map coins collected.
// Its start button releases the car; preparing a mission hides it for good.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StartFreemodePanel : public engine::Component {
 public:
  static inline engine::Ref<StartFreemodePanel> Instance;
  engine::Ref<engine::Text> TrialsCompletedText, TotalTrialsText, CurrentCoinsCollectedText, TotalCoinsText;

  void Hide();
  void StartFreemode();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "StartFreemodePanel"; }
};
