#pragma once
// A full-screen touch blocker: switching its object on blocks touches for 0.2 s, after which it
// switches itself off again even when nobody releases it. The newest instance wins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class CanvasLocker : public engine::Component {
 public:
  static inline engine::Ref<CanvasLocker> Instance;
  float delay = 0.2f;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CanvasLocker"; }

 private:
  engine::Routine Release();
};
