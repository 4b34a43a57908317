#pragma once
// A view that can be selected and deselected; subclasses show the state.
#include "engine/core/GameObject.h"

namespace Common::Views {

class AbstractSelectableView : public engine::Component {
 public:
  bool currentStatus = false;

  void Select() { SetInternalStatus(true); }
  void Deselect() { SetInternalStatus(false); }
  virtual void SetInternalStatus(bool status) = 0;
};

}  // namespace Common::Views
