#pragma once
// Steps the newer scene loader waits for: set-up work of the arriving scene's objects, and work of the
// leaving scene's objects that runs while the next scene loads.
#include "engine/core/Routine.h"

class ISceneLoadingProcess {
 public:
  virtual ~ISceneLoadingProcess() = default;
  virtual engine::Task<> StartLoadProcess() = 0;
};

class ISceneUnloadProcess {
 public:
  virtual ~ISceneUnloadProcess() = default;
  virtual engine::Task<> StartUnloadProcess() = 0;
};
