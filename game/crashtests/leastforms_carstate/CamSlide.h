#pragma once
// The crash tests' end-camera slide toward the thrown dummy. Least form: remembers what it slides to.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CamSlide : public engine::Component {
 public:
  static inline engine::Ref<CamSlide> Instance;
  engine::Ref<engine::Transform> slideTarget;
  int slides = 0;
  void StartSlide(engine::Transform* t) {
    slideTarget = t;
    ++slides;
  }
  void Awake() override { Instance = this; }
  std::string_view TypeName() const override { return "CamSlide"; }
};
