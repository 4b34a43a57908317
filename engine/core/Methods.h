#pragma once
// Methods callable by name on components: used by SendMessage, Invoke and buttons bound by name.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

class Methods {
 public:
  using Fn = std::function<void(Component&, const std::any&)>;

  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(typeid(T), std::move(name), [method](Component& c, const std::any&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T, class A>
  static void Register(std::string name, void (T::*method)(A)) {
    using Arg = std::decay_t<A>;
    Add(typeid(T), std::move(name), [method](Component& c, const std::any& a) {
      (static_cast<T&>(c).*method)(a.has_value() ? std::any_cast<Arg>(a) : Arg{});
    });
  }
  // Calls the method on `c` when its dynamic type registered one of that name; false otherwise.
  static bool Call(Component& c, std::string_view name, const std::any& arg = {});
  static bool Has(const Component& c, std::string_view name);

 private:
  static void Add(std::type_index type, std::string name, Fn fn);
};

}  // namespace engine
