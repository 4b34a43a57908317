#pragma once
// What the foundation code needs of the canvas-UI controls, until the canvas-UI module provides them.
// Each is the few calls the code makes; the scene binds them to the real controls.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Color.h"

namespace WidgetSeams {

class CanvasGroup : public engine::Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Toggle : public engine::Component {
 public:
  bool isOn = true;
  engine::Event<bool> onValueChanged;
};

class Label : public engine::Component {
 public:
  std::string text;
  engine::Color color = engine::Color::white();
};

class InputField : public engine::Component {
 public:
  // Raises onValueChanged when the text changes, also when code sets it.
  void SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    onValueChanged.Invoke(text);
  }
  std::string text;
  engine::Event<std::string> onValueChanged;
};

}  // namespace WidgetSeams
