/*
 * Keeps one table of callables keyed by component type and method name, filled through Add and
 * read by Call and Has.
 */
#include "engine/core/Methods.h"

#include <map>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {
namespace {
std::map<std::pair<std::type_index, std::string>, Methods::Fn, std::less<>>& Table() {
  static std::map<std::pair<std::type_index, std::string>, Methods::Fn, std::less<>> t;
  return t;
}
}  // namespace

void Methods::Add(std::type_index type, std::string name, Fn fn) { Table()[{type, std::move(name)}] = std::move(fn); }

bool Methods::Call(Component& c, std::string_view name, const std::any& arg) {
  // typeid gives the exact dynamic type, so a method registered for a base class is not found on a
  // derived component.
  auto it = Table().find(std::make_pair(std::type_index(typeid(c)), std::string(name)));
  if (it == Table().end()) return false;
  it->second(c, arg);
  return true;
}

bool Methods::Has(const Component& c, std::string_view name) {
  return Table().count(std::make_pair(std::type_index(typeid(c)), std::string(name))) > 0;
}

}  // namespace engine
