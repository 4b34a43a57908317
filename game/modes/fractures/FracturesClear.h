#pragma once
// The debris clean-up object: broken pieces gather under it and are cleared a while after a break.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class FracturesClear : public engine::Component {
 public:
  static inline engine::Ref<FracturesClear> Instance;
  void ClearFractures();
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance.get() == this) Instance = nullptr;
  }
  std::string_view TypeName() const override { return "FracturesClear"; }

 private:
  engine::Routine ClearLater();
};
