#pragma once
// The asset by which menus name a window: its id (pool key and event argument) and its template.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

class WindowConfig : public engine::Object {
 public:
  using engine::Object::Object;

  std::string id;
  std::shared_ptr<const engine::Prefab> window;  // its root carries a Window

  const std::string& Id() const { return id; }
  virtual std::shared_ptr<const engine::Prefab> Window() const { return window; }
};

// A description with a second template for every platform other than Android.
class PlatformDependentWindowConfig : public WindowConfig {
 public:
  using WindowConfig::WindowConfig;

  std::shared_ptr<const engine::Prefab> alternativeWindow;

  std::shared_ptr<const engine::Prefab> Window() const override;
};
