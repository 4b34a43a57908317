#pragma once
// The "MISSIONS finished/total" label of a map; hidden until a control of the map refreshes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MissionsProgress : public engine::Component {
 public:
  static inline engine::Ref<MissionsProgress> Instance;
  engine::Ref<engine::Text> progressText;

  void RefreshMissionsProgress();
  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "MissionsProgress"; }
};
