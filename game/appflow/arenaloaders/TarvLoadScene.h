#pragma once
// The loader of the arena loading scene (and of the boot scene's scene-loading object): reads the
// target from "SceneName" and loads it asynchronously, feeding the overlay's bar and dots. An unknown
// target loads the menu instead.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
}

class TarvLoadScene : public engine::Component {
 public:
  std::string levelName;
  float wait = 3.f;

  void OnClick();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "TarvLoadScene"; }

 protected:
  // One frame, `delay` seconds of game time, then the asynchronous load under the overlay.
  engine::Routine LoadRoutine(std::string target, float delay);
};

// The same load with a fixed target, no wait and no time-scale reset.
class LoadSceneGame : public TarvLoadScene {
 public:
  void Awake() override {}
  void Start() override { OnClickFixed(); }
  void OnClickFixed();
  std::string_view TypeName() const override { return "LoadSceneGame"; }
};

// Loads its scene synchronously at its first activation (the class is named "delete" in the scenes).
class Delete : public engine::Component {
 public:
  std::string levelName;
  void Start() override;
  std::string_view TypeName() const override { return "delete"; }
};
