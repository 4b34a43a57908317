#pragma once
// How a window appears and goes: a transition of OpenSpeed seconds with an optional completion.
#include <functional>

#include "engine/core/GameObject.h"

class AbstractWindowAnimation : public engine::Component {
 public:
  virtual void CloseWindow() = 0;
  virtual void CloseWindow(std::function<void()> onCloseAction) = 0;
  virtual void OpenWindow() = 0;
  virtual void OpenWindow(std::function<void()> onOpenAction) = 0;
  virtual float OpenSpeed() const = 0;
};
