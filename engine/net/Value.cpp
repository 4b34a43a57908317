/*
 * Gives the reference-returning getters something to refer to when the value has another type or
 * the index is out of range.
 */
#include "engine/net/Value.h"

namespace engine::net {
namespace {
// Returned by reference, so they must outlive the calls.
const std::string kEmpty;
const Value::Array kNoArray;
const Value kNil;
}  // namespace

const std::string& Value::AsString() const { return IsString() ? std::get<std::string>(v_) : kEmpty; }
const Value::Array& Value::AsArray() const { return IsArray() ? std::get<Array>(v_) : kNoArray; }
const Value& Value::operator[](size_t i) const { return i < size() ? AsArray()[i] : kNil; }

}  // namespace engine::net
