#pragma once
// The crash tests' end-camera slide toward the thrown dummy. Least form: remembers what it slides to.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

class CamSlide : public Common::Utils::ComponentSingleton<CamSlide> {
 public:
  CamSlide() { needUnparentSelf = false; }
  engine::Ref<engine::Transform> slideTarget;
  int slides = 0;
  void StartSlide(engine::Transform* t) {
    slideTarget = t;
    ++slides;
  }
  std::string_view TypeName() const override { return "CamSlide"; }

 protected:
  void Init() override {}
};
