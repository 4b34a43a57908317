/*
 * Builds a readable type name by demangling it and turning each "::" into one dot, so "A::B"
 * becomes "A.B"; a lone colon is kept.
 */
#include "game/foundation/orviknotch/Singleton.h"

namespace SingletonNaming {

std::string FullTypeName(const char* mangled) {
  std::string name = Common::Utils::detail::DemangledName(mangled);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace SingletonNaming
