/*
 * Turns an object graph into one flat byte stream of records. The root is written first; an object
 * met inside a member or array item is written there only as a reference id and joins a queue,
 * which Run drains until it is empty. Deep graphs therefore do not deepen the call stack, and an
 * object referenced twice is written once. Objects, strings and the library draw their ids from
 * one counter. A Writer serves a single Run, because its buffer is moved out at the end and its
 * tables are not reset.
 */
#include <bit>
#include <deque>
#include <map>

#include "engine/services/Nrbf.h"
#include "engine/services/NrbfRecords.h"

namespace engine::nrbf {

// Scans in order, so the first of several members with the same name wins. The pointer refers into
// this object's own members, and null means no such name.
const Member* ClassObject::Find(std::string_view memberName) const {
  for (const auto& m : members)
    if (m.name == memberName) return &m;
  return nullptr;
}

namespace {

using namespace detail;

class Writer {
 public:
  explicit Writer(std::string_view library) : library_(library) {}

  std::vector<uint8_t> Run(const ClassObject& root) {
    U8(SerializedStreamHeader);
    I32(1);   // root id
    I32(-1);  // header id
    I32(1);   // major version
    I32(0);   // minor version
    nextId_ = 1;
    // The header has already named 1 as the root id, so the root must draw from the counter before
    // anything else does.
    int32_t rootId = nextId_++;
    WriteClass(root, rootId);
    while (!pending_.empty()) {
      // The entry is copied out before the pop destroys it. Writing it may append further entries,
      // which this same loop then picks up in first-in, first-out order.
      auto [id, obj] = pending_.front();
      pending_.pop_front();
      if (auto c = std::get_if<std::shared_ptr<ClassObject>>(&obj))
        WriteClass(**c, id);
      else
        WriteArray(*std::get<std::shared_ptr<ArrayObject>>(obj), id);
    }
    U8(MessageEnd);
    return std::move(out_);
  }

 private:
  using Pending = std::variant<std::shared_ptr<ClassObject>, std::shared_ptr<ArrayObject>>;

  void U8(uint8_t v) { out_.push_back(v); }
  void I32(int32_t v) {
    // Bytes go out lowest first, whatever the host's byte order: 258 becomes 02 01 00 00, and -1
    // becomes four FF bytes.
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void I64(int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Str(std::string_view s) {
    // Length as 7-bit groups, least significant first.
    auto n = static_cast<uint32_t>(s.size());
    // The high bit marks that another group follows: length 300 gives AC 02. Testing at the end
    // lets an empty string still write its single 0 byte.
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      U8(n ? (b | 0x80) : b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // The first call writes the library record into the stream at the current position, so callers
  // must ask for the id before they emit the first byte of their own record.
  int32_t LibraryId() {
    if (libraryId_ == 0) {
      libraryId_ = nextId_++;
      U8(BinaryLibrary);
      I32(libraryId_);
      Str(library_);
    }
    return libraryId_;
  }

  // Writes the detail that follows a type's kind byte. Kinds that reach the default have none, and
  // libId matters only for Class.
  void TypeInfo(const TypeSpec& t, int32_t libId) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: Str(t.className); break;
      case BinaryType::Class:
        Str(t.className);
        I32(libId);
        break;
      default: break;
    }
  }

  static bool NeedsLibrary(const TypeSpec& t) { return t.kind == BinaryType::Class; }

  void WriteClass(const ClassObject& c, int32_t id) {
    // Libraries must be declared before the record that names them.
    bool needLib = !c.system;
    // A system class can still hold a member of a Class type, whose type detail needs the library
    // id.
    for (const auto& m : c.members) needLib = needLib || NeedsLibrary(m.type);
    int32_t libId = needLib ? LibraryId() : 0;

    auto key = std::make_pair(c.name, c.system);
    auto known = metadata_.find(key);
    // A second object of a known class refers to the first one's id and writes only values. Its
    // members must match the first in number, order and type, since no layout is repeated.
    if (known != metadata_.end()) {
      U8(ClassWithId);
      I32(id);
      I32(known->second);
    } else {
      metadata_[key] = id;
      U8(c.system ? SystemClassWithMembersAndTypes : ClassWithMembersAndTypes);
      I32(id);
      Str(c.name);
      I32(static_cast<int32_t>(c.members.size()));
      for (const auto& m : c.members) Str(m.name);
      // All names, then all kinds, then all type details: the format groups them by sort, so these
      // loops cannot be merged.
      for (const auto& m : c.members) U8(static_cast<uint8_t>(m.type.kind));
      for (const auto& m : c.members) TypeInfo(m.type, libId);
      if (!c.system) I32(libId);
    }
    for (const auto& m : c.members) WriteValue(m.type, m.value);
  }

  // A value that does not hold the declared type is written as zero, which keeps the field at its
  // declared width and the following bytes aligned with the layout.
  void WritePrimitive(PrimitiveType p, const Value& v) {
    switch (p) {
      case PrimitiveType::Boolean: U8(std::holds_alternative<bool>(v) && std::get<bool>(v) ? 1 : 0); break;
      case PrimitiveType::Byte: U8(std::holds_alternative<uint8_t>(v) ? std::get<uint8_t>(v) : 0); break;
      case PrimitiveType::Int32: I32(std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : 0); break;
      case PrimitiveType::Int64: I64(std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : 0); break;
      case PrimitiveType::Single:
        // The bit pattern is kept, not the rounded number: 1.0f goes out as 00 00 80 3F.
        I32(std::bit_cast<int32_t>(std::holds_alternative<float>(v) ? std::get<float>(v) : 0.f));
        break;
      case PrimitiveType::Double:
        I64(std::bit_cast<int64_t>(std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0));
        break;
    }
  }

  void WriteValue(const TypeSpec& t, const Value& v) {
    if (t.kind == BinaryType::Primitive) return WritePrimitive(t.primitive, v);
    if (auto s = std::get_if<std::string>(&v); s && t.kind != BinaryType::Primitive) {
      U8(BinaryObjectString);
      // Each string takes a fresh id that is not remembered, so equal strings are written out in
      // full each time.
      I32(nextId_++);
      Str(*s);
      return;
    }
    if (auto c = std::get_if<std::shared_ptr<ClassObject>>(&v); c && *c) return Reference(*c);
    if (auto a = std::get_if<std::shared_ptr<ArrayObject>>(&v); a && *a) return Reference(*a);
    U8(ObjectNull);
  }

  // Identity is the address, so equal but separate objects stay separate. The id is recorded on
  // first sight, before the object is written; the reference may thus precede its record.
  void Reference(Pending obj) {
    const void* key = std::visit([](const auto& p) -> const void* { return p.get(); }, obj);
    auto it = ids_.find(key);
    int32_t id;
    if (it != ids_.end()) {
      id = it->second;
    } else {
      id = nextId_++;
      ids_[key] = id;
      pending_.emplace_back(id, std::move(obj));
    }
    U8(MemberReference);
    I32(id);
  }

  void WriteArray(const ArrayObject& a, int32_t id) {
    // Must come before the array's record type byte, as it may write a library record.
    int32_t libId = NeedsLibrary(a.elementType) ? LibraryId() : 0;
    U8(BinaryArray);
    I32(id);
    U8(0);  // single-dimension, zero-based
    // The number of dimensions, then the length of that one dimension.
    I32(1);
    I32(static_cast<int32_t>(a.items.size()));
    U8(static_cast<uint8_t>(a.elementType.kind));
    TypeInfo(a.elementType, libId);
    size_t i = 0;
    while (i < a.items.size()) {
      // Adjacent empty items collapse into one record: one takes 1 byte, 2 to 255 take 2 bytes,
      // and 256 or more take 5. Primitive arrays skip this, because each item there must fill its
      // width.
      if (a.elementType.kind != BinaryType::Primitive && std::holds_alternative<std::monostate>(a.items[i])) {
        size_t run = 0;
        while (i + run < a.items.size() && std::holds_alternative<std::monostate>(a.items[i + run])) ++run;
        if (run == 1) {
          U8(ObjectNull);
        } else if (run < 256) {
          U8(ObjectNullMultiple256);
          U8(static_cast<uint8_t>(run));
        } else {
          U8(ObjectNullMultiple);
          I32(static_cast<int32_t>(run));
        }
        i += run;
        continue;
      }
      WriteValue(a.elementType, a.items[i]);
      ++i;
    }
  }

  std::string library_;
  std::vector<uint8_t> out_;
  int32_t nextId_ = 1;
  // 0 means not declared yet; ids start at 1, so it cannot clash.
  int32_t libraryId_ = 0;
  // Class name and system flag, mapped to the id of the first object written with that layout.
  std::map<std::pair<std::string, bool>, int32_t> metadata_;
  std::map<const void*, int32_t> ids_;
  std::deque<std::pair<int32_t, Pending>> pending_;
};

}  // namespace

std::vector<uint8_t> Write(const ClassObject& root, std::string_view libraryName) {
  return Writer(libraryName).Run(root);
}

}  // namespace engine::nrbf
