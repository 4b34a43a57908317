/*
 * Cuts a scene's name out of its path.
 */
#include "game/foundation/tamselutils/SceneReference.h"

namespace Tamsel::Utils {

std::string SceneReference::ToString() const {
  std::string_view path = scenePath;
  size_t slash = path.find_last_of("/\\");
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Searched in the file name alone, so dots in folders do not count: a.b/Main.v2.scene gives
  // Main.v2.
  size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return std::string(file);
}

}  // namespace Tamsel::Utils
