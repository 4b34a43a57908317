#pragma once
// A rotating-slice cube puzzle: each rotator turns one 3 x 3 slice a quarter turn at a time, one turn
// in the whole puzzle at once, and every slice is collected again after each turn.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/utils/singletons/ComponentSingleton.h"

// Marks a piece of the puzzle.
class CubeSegment : public engine::Component {
 public:
  std::string_view TypeName() const override { return "CubeSegment"; }
};

class CubeRotator : public engine::Component {
 public:
  std::vector<engine::Ref<CubeSegment>> cubes;
  int type = 1;  // 1: horizontal layer, 2: vertical layer across x, 3: vertical layer across z
  engine::Vector3 oldRot, newRot;

  void CollectCubes();
  void RotateForward() { Rotate(1); }
  void RotateBack() { Rotate(-1); }

  void Start() override { CollectCubes(); }
  std::string_view TypeName() const override { return "CubeRotator"; }

 private:
  void Rotate(int direction);
  engine::Routine Turn(int direction);
};

class CubeManager : public Common::Utils::ComponentSingleton<CubeManager> {
 public:
  bool isRotation = false;
  std::vector<engine::Ref<CubeRotator>> rotators;
  void RefreshAll();
  std::string_view TypeName() const override { return "CubeManager"; }

 protected:
  void Init() override { needUnparentSelf = false; }
};
