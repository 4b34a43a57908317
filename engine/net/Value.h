#pragma once
// A payload value of the room protocol: nil, boolean, integer, float, text or an array of values.
// Events and remote calls carry these; the wire encoding is MessagePack.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::net {

class Value {
 public:
  enum class Type { Nil, Bool, Int, Float, String, Array };
  using Array = std::vector<Value>;

  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int i) : v_(static_cast<int64_t>(i)) {}
  Value(int64_t i) : v_(i) {}
  Value(float f) : v_(static_cast<double>(f)) {}
  Value(double f) : v_(f) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(Array a) : v_(std::move(a)) {}

  Type type() const { return static_cast<Type>(v_.index()); }
  bool IsNil() const { return type() == Type::Nil; }
  bool IsBool() const { return type() == Type::Bool; }
  bool IsInt() const { return type() == Type::Int; }
  bool IsFloat() const { return type() == Type::Float; }
  bool IsString() const { return type() == Type::String; }
  bool IsArray() const { return type() == Type::Array; }

  bool AsBool() const { return IsBool() && std::get<bool>(v_); }
  int64_t AsInt() const { return IsInt() ? std::get<int64_t>(v_) : 0; }
  // Integers read as floats too, so 1 and 1.0 both serve a float argument.
  double AsFloat() const {
    if (IsFloat()) return std::get<double>(v_);
    return IsInt() ? static_cast<double>(std::get<int64_t>(v_)) : 0.0;
  }
  const std::string& AsString() const;
  const Array& AsArray() const;
  size_t size() const { return IsArray() ? AsArray().size() : 0; }
  const Value& operator[](size_t i) const;

  bool operator==(const Value& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array> v_;
};

}  // namespace engine::net
