#pragma once
// A view over a list of scene objects that it switches on and off together.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Common::Views {

class AbstractSceneObjectViewView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gameObjects;

 protected:
  virtual bool statusCondition() const = 0;
  void SetListStatus(bool status) {
    for (auto& g : gameObjects) {
      if (g) g->SetActive(status);
    }
  }
};

}  // namespace Common::Views

namespace Common::Views {
// The name the menus of the arena front end use for the same view.
using AbstractGameObjectViewView = AbstractSceneObjectViewView;
}  // namespace Common::Views
