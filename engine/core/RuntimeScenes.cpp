/*
 * Carries out queued scene loads, one tick at a time. A request without an operation is applied on
 * the next tick; one with an operation first counts down its frames and then waits for permission
 * to activate. The old scene's objects are destroyed before the new scene is built and announced.
 */
#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

void Runtime::RequestLoad(std::string name, std::shared_ptr<AsyncOperation> op) {
  loads_.push_back({std::move(name), std::move(op)});
}

void Runtime::TickLoads() {
  if (loads_.empty()) return;
  // Loads requested last frame.
  auto pending = std::move(loads_);
  // Loads requested by builders or callbacks during this pass land in loads_ and wait for the next
  // tick.
  loads_.clear();
  for (auto& l : pending) {
    if (!l.op) {
      ApplyLoad(l.name);
      continue;
    }
    auto& op = *l.op;
    if (op.framesLeft_ > 0) {
      --op.framesLeft_;
      op.progress_ = std::min(0.9f, op.progress_ + 0.45f);
      loads_.push_back(l);
    } else if (!op.allowSceneActivation) {
      op.progress_ = 0.9f;
      loads_.push_back(l);
    } else {
      ApplyLoad(l.name);
      op.progress_ = 1.f;
      op.done_ = true;
      auto keep = l.op;
      Guard([&] { keep->completed.Invoke(*keep); });
    }
  }
}

void Runtime::ApplyLoad(const std::string& name) {
  // Copied because the scene that owns the name is gone when sceneUnloaded_ fires.
  std::string old = active_->name();
  bool hadScene = active_->buildIndex() >= 0 || !active_->objects_.empty();
  for (GameObject* root : active_->GetRootGameObjects()) Destroy(root);
  FlushDestroyed();
  active_->loaded_ = false;
  int index = SceneManager::BuildIndexOf(name);
  active_ = std::make_unique<Scene>(name, index);
  if (hadScene) Guard([&] { sceneUnloaded_.Invoke(old); });
  SceneBuilder build = FindSceneBuilder(name);
  BeginBuild();
  Guard([&] {
    if (build) build(*active_);
  });
  EndBuild();
  Guard([&] { sceneLoaded_.Invoke(*active_); });
}

}  // namespace engine
