#pragma once
// The subset of the published MS-NRBF binary object-graph format that our saved records use: class
// records with typed members (primitives, strings, references to classes and single-dimension arrays),
// one user code library, and the standard null runs inside arrays. The writer lays the graph out the way
// the standard binary serialiser does (root first, referenced objects after, in order of first
// reference); the reader accepts any ordering the format allows, checks every length, count and
// reference before using it, and rejects whatever lies outside the subset.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : uint8_t {
  Boolean = 1, Byte = 2, Double = 6, Int32 = 8, Int64 = 9, Single = 11,
};

enum class BinaryType : uint8_t {
  Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4,
  ObjectArray = 5, StringArray = 6, PrimitiveArray = 7,
};

// Declared type of a member or of array elements.
struct TypeSpec {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string className;                           // SystemClass and Class

  static TypeSpec Prim(PrimitiveType p) { return {BinaryType::Primitive, p, {}}; }
  static TypeSpec String() { return {BinaryType::String, PrimitiveType::Int32, {}}; }
  static TypeSpec UserClass(std::string name) { return {BinaryType::Class, PrimitiveType::Int32, std::move(name)}; }
  static TypeSpec SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name)};
  }
  bool operator==(const TypeSpec&) const = default;
};

struct ClassObject;
struct ArrayObject;

// A member or element value. monostate is null.
using Value = std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, float, double, std::string,
                           std::shared_ptr<ClassObject>, std::shared_ptr<ArrayObject>>;

struct Member {
  std::string name;
  TypeSpec type;
  Value value;
};

struct ClassObject {
  std::string name;     // full type name, e.g. "Outer+Inner"
  bool system = false;  // lives in the runtime's own library (no library record)
  std::vector<Member> members;

  // First member with that name, or nullptr.
  const Member* Find(std::string_view memberName) const;
};

struct ArrayObject {
  TypeSpec elementType;
  std::vector<Value> items;
};

// Serialises the graph under `root`. `libraryName` is recorded for every non-system class.
// Null values, strings and object references follow the member's declared type; a value that does not
// fit its declared type is written as null.
std::vector<uint8_t> Write(const ClassObject& root, std::string_view libraryName);

struct ReadResult {
  std::shared_ptr<ClassObject> root;  // null when the stream was rejected
  std::string error;                  // why it was rejected
};
// Reads a stream whose root is a class record. Never throws; anything malformed is rejected.
ReadResult Read(std::span<const uint8_t> bytes);

}  // namespace engine::nrbf
