#pragma once
// A step the arena scene loader waits for while a level loads.
#include "engine/core/Routine.h"

class ISceneLoadingProcess {
 public:
  virtual ~ISceneLoadingProcess() = default;
  virtual engine::Task<> StartLoadProcess() = 0;
};
