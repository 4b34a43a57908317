#pragma once
// The arena front end's persistent scene loader. Least form: the list of loading processes registered
// for the load under way.
#include <vector>

#include "engine/core/Ref.h"
#include "game/appflow/ISceneLoadingProcess.h"
#include "game/foundation/tamselutils/singletons/ComponentSingletonPersistent.h"

class SceneLoader2 : public Tamsel::Utils::Common::Singletons::ComponentSingletonPersistent<SceneLoader2> {
 public:
  // Kept with the component that registered them, so a process of a level gone is never started.
  struct Registered {
    engine::Ref<engine::Component> owner;
    ISceneLoadingProcess* process = nullptr;
  };
  std::vector<Registered> processes;

  template <class P>
  void RegisterSceneLoadingProcess(P* process) {
    processes.push_back({process, process});
  }
  std::string_view TypeName() const override { return "SceneLoader2"; }
};
