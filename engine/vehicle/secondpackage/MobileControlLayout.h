#pragma once
// One on-screen control layout of the second package (pedals and wheel, arrows, tilt...): its widgets
// feed the input it is given. Shown by switching its object on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/secondpackage/UserInput.h"

namespace engine::secondpackage {

class MobileControlLayout : public Component {
 public:
  void Init(UserInput* input) { input_ = input; }
  UserInput* userInput() const { return input_.get(); }
  std::string_view TypeName() const override { return "MobileControlLayout"; }

 private:
  Ref<UserInput> input_;
};

}  // namespace engine::secondpackage
