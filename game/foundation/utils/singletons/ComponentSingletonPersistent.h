#pragma once
// Persistent singleton of the common utilities: the first instance wins and survives scene loads.
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace Common::Utils {

template <class T>
class ComponentSingletonPersistent : public detail::PersistentSingletonBase<T> {};

}  // namespace Common::Utils
