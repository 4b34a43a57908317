#pragma once
// Loading processes that place copies of an object template at listed poses under their own object,
// then remove themselves (the copies stay). The resource form loads its template by path and applies
// each pose's field settings.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/appflow/ISceneLoadingProcess.h"
#include "game/appflow/WorldPositionAndRotation.h"

class AbstractPrefabWorldInstanciater : public engine::Component, public ISceneLoadingProcess {
 public:
  using WorldPositionAndRotation = ::WorldPositionAndRotation;
  std::vector<WorldPositionAndRotation> _worldPositionAndRotations;

  engine::Task<> StartLoadProcess() override;
  void Awake() override;

 protected:
  virtual void DestroySelf();
  virtual engine::Task<> SpawnObjects() = 0;
};

class PrefabWorldInstanciater : public AbstractPrefabWorldInstanciater {
 public:
  std::shared_ptr<const engine::Prefab> prefab;
  std::string_view TypeName() const override { return "PrefabWorldInstanciater"; }

 protected:
  engine::Task<> SpawnObjects() override;
};

class ResourcePrefabWorldInstanciater : public AbstractPrefabWorldInstanciater {
 public:
  std::string objectToSpawnAddressableName;
  std::string_view TypeName() const override { return "ResourcePrefabWorldInstanciater"; }

 protected:
  engine::Task<> SpawnObjects() override;
};
