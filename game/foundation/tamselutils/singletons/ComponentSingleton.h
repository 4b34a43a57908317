#pragma once
// Scene singleton of the small utility library: the newest instance wins; Init is optional.
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace Tamsel::Utils::Common::Singletons {

template <class T>
class ComponentSingleton : public ::Common::Utils::detail::SceneSingletonBase<T> {
 protected:
  void Init() override {}
};

}  // namespace Tamsel::Utils::Common::Singletons
