#pragma once
// Persistent singleton of the small utility library: the first instance wins and survives scene loads.
#include "game/foundation/utils/singletons/SingletonKinds.h"

namespace Tamsel::Utils::Common::Singletons {

template <class T>
class ComponentSingletonPersistent : public ::Common::Utils::detail::PersistentSingletonBase<T> {};

}  // namespace Tamsel::Utils::Common::Singletons
