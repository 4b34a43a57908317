#pragma once
// Scene singleton of the common utilities: the newest instance wins; every subclass supplies Init.
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace Common::Utils {

template <class T>
class ComponentSingleton : public detail::SceneSingletonBase<T> {
 protected:
  void Init() override = 0;
};

}  // namespace Common::Utils
