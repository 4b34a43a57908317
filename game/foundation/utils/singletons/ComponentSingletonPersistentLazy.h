#pragma once
// Persistent singleton of the common utilities that is created on the first read of its instance.
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace Common::Utils {

template <class T>
class ComponentSingletonPersistentLazy : public detail::LazyPersistentSingletonBase<T> {};

}  // namespace Common::Utils
