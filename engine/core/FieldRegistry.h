#pragma once
// Component type name and field name to a typed setter, for placement records that set fields by
// name. Unknown or mistyped entries are logged and skipped.
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

using FieldValue = std::variant<bool, float, int, Vector2, Vector3>;

class FieldRegistry {
 public:
  template <class T, class V>
  static void Register(std::string typeName, std::string fieldName, V T::*member) {
    static_assert(std::is_same_v<V, bool> || std::is_same_v<V, float> || std::is_same_v<V, int> ||
                  std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3>);
    Add(typeName, std::move(fieldName),
        [](GameObject& g) -> Component* { return g.GetComponent<T>(); },
        [member](Component& c, const FieldValue& v) -> bool {
          if (!std::holds_alternative<V>(v)) return false;
          static_cast<T&>(c).*member = std::get<V>(v);
          return true;
        });
  }
  enum class Result { Set, UnknownField, NoComponent, WrongType };
  // Sets the field on the first component of that type on `target`; anything but Set is logged and
  // leaves the component as it was.
  static Result Set(GameObject& target, std::string_view typeName, std::string_view fieldName,
                    const FieldValue& value);
  static bool Apply(GameObject& target, std::string_view typeName, std::string_view fieldName,
                    const FieldValue& value) {
    return Set(target, typeName, fieldName, value) == Result::Set;
  }
  static bool Has(std::string_view typeName, std::string_view fieldName);

 private:
  using Finder = std::function<Component*(GameObject&)>;
  using Setter = std::function<bool(Component&, const FieldValue&)>;
  static void Add(const std::string& typeName, std::string fieldName, Finder find, Setter set);
};

}  // namespace engine
