#include "game/foundation/utils/singletons/SingletonKinds.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Common::Utils::detail {

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && out) ? out : mangled;
  std::free(out);
  return name;
}

std::string StripNamespace(std::string_view fullName) {
  // Drop template arguments first so a "::" inside them does not count.
  std::string_view base = fullName.substr(0, fullName.find('<'));
  size_t colon = base.rfind("::");
  if (colon != std::string_view::npos) base = base.substr(colon + 2);
  return std::string(base);
}

}  // namespace Common::Utils::detail
