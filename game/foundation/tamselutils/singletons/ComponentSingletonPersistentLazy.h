#pragma once
// Persistent singleton of the small utility library, created on the first read of its instance.
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace Tamsel::Utils::Common::Singletons {

template <class T>
class ComponentSingletonPersistentLazy : public ::Common::Utils::detail::LazyPersistentSingletonBase<T> {};

}  // namespace Tamsel::Utils::Common::Singletons
