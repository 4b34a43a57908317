#include "engine/media/RuntimeEpoch.h"

#include "engine/core/Loop.h"

namespace engine {

bool RuntimeEpoch::Renewed() {
  if (!token_.expired()) return false;
  // The handler owns the token; the token dies with the runtime's event list.
  auto token = std::make_shared<int>(0);
  token_ = token;
  Loop::endOfFrame().Add([token] {});
  return true;
}

}  // namespace engine
