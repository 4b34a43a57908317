/*
 * Sets component fields from a type name and a field name. Register supplies a finder and a setter
 * for the same component type, Add files them under the name pair, and Set runs them in turn.
 * Registration therefore has to come before the first Set that uses the name.
 */
#include "engine/core/FieldRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Field {
  std::function<Component*(GameObject&)> find;
  std::function<bool(Component&, const FieldValue&)> set;
};
std::map<std::pair<std::string, std::string>, Field, std::less<>>& Table() {
  static std::map<std::pair<std::string, std::string>, Field, std::less<>> t;
  return t;
}
}  // namespace

void FieldRegistry::Add(const std::string& typeName, std::string fieldName, Finder find, Setter set) {
  // Registering the same pair again replaces the earlier entry.
  Table()[{typeName, std::move(fieldName)}] = Field{std::move(find), std::move(set)};
}

bool FieldRegistry::Has(std::string_view typeName, std::string_view fieldName) {
  return Table().count({std::string(typeName), std::string(fieldName)}) > 0;
}

FieldRegistry::Result FieldRegistry::Set(GameObject& target, std::string_view typeName, std::string_view fieldName,
                                         const FieldValue& value) {
  auto it = Table().find(std::make_pair(std::string(typeName), std::string(fieldName)));
  std::string what = std::string(typeName) + "." + std::string(fieldName);
  if (it == Table().end()) {
    Debug::LogWarning("[FieldRegistry] unknown field " + what + ", skipped");
    return Result::UnknownField;
  }
  Component* c = it->second.find(target);
  if (!c) {
    Debug::LogWarning("[FieldRegistry] '" + target.name() + "' has no " + std::string(typeName) + ", skipped");
    return Result::NoComponent;
  }
  // The held type must match exactly, with no conversion: an int 5 offered to a float field ends
  // here as WrongType and the field keeps its value.
  if (!it->second.set(*c, value)) {
    Debug::LogWarning("[FieldRegistry] value of the wrong type for " + what + ", skipped");
    return Result::WrongType;
  }
  return Result::Set;
}

}  // namespace engine
