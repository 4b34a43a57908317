/*
 * Turns an untrusted byte stream into an object graph in two passes. The first reads records in
 * stream order into nodes keyed by object id, leaving references as bare ids, since a target may
 * come later. The second starts at the root id and builds the shared objects, checking declared
 * types, cycles and leftovers. One memory budget covers both passes, and any failure is thrown as
 * Fail, which Read turns into an error text.
 */
#include <bit>
#include <map>
#include <set>

#include "engine/services/Nrbf.h"
#include "engine/services/NrbfRecords.h"

namespace engine::nrbf {
namespace {

using namespace detail;

// Limits of what our records can need; a stream beyond them is rejected rather than allocated.
constexpr int32_t kMaxArrayLength = 1 << 16;
// Bounds the recursion of both passes, and so the stack they use; depths 0 to 32 are accepted.
constexpr int kMaxDepth = 32;
// Memory a stream may cost: a fixed allowance plus a small multiple of its size. Null runs and shared
// references make a few bytes stand for many values, so every value read or built is charged.
constexpr size_t kBudgetBase = 64 * 1024;
// For example, a stream of 1000 bytes may cost 65536 + 48 * 1000 = 113536 bytes.
constexpr size_t kBudgetPerByte = 48;

// Thrown from any depth of the reader and caught in Read, so the helpers need no error returns.
struct Fail {
  std::string why;
};

// An object id not yet looked up; it may name an object that is defined later in the stream, or
// nowhere.
struct Ref {
  int32_t id;
};
// A value as read, before references are resolved.
using Raw = std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, float, double, Ref>;

// Class layout, kept under the id of the object that first spelled it out so later objects can
// reuse it. The two member lists run in parallel.
struct ClassMeta {
  std::string name;
  bool system = false;
  std::vector<std::string> memberNames;
  std::vector<TypeSpec> memberTypes;
};

// Holds one value per member, in the order of the metadata that metaId names.
struct ClassNode {
  int32_t metaId;
  std::vector<Raw> values;
};
struct ArrayNode {
  TypeSpec elementType;
  std::vector<Raw> items;
};
using Node = std::variant<std::string, ClassNode, ArrayNode>;

// Good for a single Run: the position, budget and tables are not reset.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes)
      : in_(bytes), budget_(kBudgetBase + kBudgetPerByte * bytes.size()) {}

  std::shared_ptr<ClassObject> Run() {
    if (U8() != SerializedStreamHeader) throw Fail{"stream does not start with a header"};
    int32_t rootId = I32();
    I32();  // header id, unused
    // The two declarators are evaluated left to right, so the major version is read first, as the
    // stream has it.
    int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0) throw Fail{"unsupported format version"};
    for (;;) {
      uint8_t type = U8();
      if (type == MessageEnd) break;
      // Library records are taken in here too: the call goes on to the record that follows and
      // returns that one's value.
      Raw r = RecordAsValue(type, 0);
      if (!std::holds_alternative<Ref>(r)) throw Fail{"unexpected top-level record"};
    }
    if (pos_ != in_.size()) throw Fail{"data after the end of the message"};
    // Waits until all records are read, because the root may refer to objects stored after it.
    Value root = Resolve(Ref{rootId}, 0);
    auto cls = std::get_if<std::shared_ptr<ClassObject>>(&root);
    if (!cls) throw Fail{"root is not a class object"};
    // The standard serialiser writes only what the root reaches; anything else is padding or an attack.
    if (reached_.size() != nodes_.size()) throw Fail{"stream holds records that nothing refers to"};
    return *cls;
  }

 private:
  size_t Remaining() const { return in_.size() - pos_; }
  void Spend(size_t bytes) {
    // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge
    // allowance. Nothing is ever given back.
    if (bytes > budget_) throw Fail{"stream needs more memory than its size allows"};
    budget_ -= bytes;
  }
  void Need(size_t n) const {
    // Compared with the bytes left rather than adding n to the position, which could overflow.
    if (n > Remaining()) throw Fail{"stream ends early"};
  }
  uint8_t U8() {
    Need(1);
    return in_[pos_++];
  }
  int32_t I32() {
    Need(4);
    uint32_t v = 0;
    // Assembles little-endian bytes whatever the host's order: 01 02 00 00 gives 1 + 2 * 256 =
    // 513. Unsigned arithmetic keeps the top byte's shift well defined.
    for (int i = 0; i < 4; ++i) v |= uint32_t{in_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(v);
  }
  int64_t I64() {
    Need(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t{in_[pos_ + i]} << (8 * i);
    pos_ += 8;
    return static_cast<int64_t>(v);
  }
  std::string Str() {
    // The length comes in groups of seven bits, lowest first, with the high bit meaning more
    // follow: AC 02 gives 44 + 2 * 128 = 300.
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) throw Fail{"string length too long"};
      uint8_t b = U8();
      // The fifth byte may fill only bits 28 to 30, which keeps the length within a positive
      // 32-bit integer.
      if (shift == 28 && (b & 0xF8)) throw Fail{"string length out of range"};
      len |= uint32_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) break;
    }
    // Both checks come before the string is built, so a false length cannot cause a large
    // allocation.
    Need(len);
    Spend(len);
    std::string s(reinterpret_cast<const char*>(in_.data() + pos_), len);
    pos_ += len;
    return s;
  }

  // Checks the id but does not claim it; the caller must store a node under it before reading
  // nested records.
  int32_t NewId() {
    int32_t id = I32();
    if (id == 0) throw Fail{"object id 0"};
    if (nodes_.count(id)) throw Fail{"object id defined twice"};
    return id;
  }

  PrimitiveType Primitive() {
    uint8_t p = U8();
    switch (p) {
      // These are the codes the enum names, so the cast cannot yield a value the later switches do
      // not handle.
      case 1: case 2: case 6: case 8: case 9: case 11: return static_cast<PrimitiveType>(p);
      default: throw Fail{"unsupported primitive type " + std::to_string(p)};
    }
  }

  static size_t PrimitiveSize(PrimitiveType p) {
    switch (p) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte: return 1;
      case PrimitiveType::Int32:
      case PrimitiveType::Single: return 4;
      case PrimitiveType::Int64:
      case PrimitiveType::Double: return 8;
    }
    return 1;
  }

  BinaryType Kind() {
    uint8_t k = U8();
    if (k > 7) throw Fail{"unknown member type " + std::to_string(k)};
    return static_cast<BinaryType>(k);
  }

  // Reads the extra data that follows some kinds; strings, objects and their arrays have none, so
  // nothing is consumed for them.
  void TypeInfo(TypeSpec& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: t.primitive = Primitive(); break;
      case BinaryType::SystemClass: t.className = Str(); break;
      case BinaryType::Class: {
        t.className = Str();
        // The library id must be read even though only its existence matters, and its record must
        // have come earlier.
        if (!libraries_.count(I32())) throw Fail{"class names an undeclared library"};
        break;
      }
      default: break;
    }
  }

  Raw ReadPrimitive(PrimitiveType p) {
    switch (p) {
      case PrimitiveType::Boolean: {
        uint8_t b = U8();
        if (b > 1) throw Fail{"boolean out of range"};
        return b == 1;
      }
      case PrimitiveType::Byte: return U8();
      case PrimitiveType::Int32: return I32();
      case PrimitiveType::Int64: return I64();
      // Reinterprets the bits unchanged, so no numeric conversion takes place.
      case PrimitiveType::Single: return std::bit_cast<float>(I32());
      case PrimitiveType::Double: return std::bit_cast<double>(I64());
    }
    throw Fail{"unsupported primitive"};
  }

  // Reads the record of the given type code; objects are stored and returned as a reference.
  Raw RecordAsValue(uint8_t type, int depth) {
    // Chained library records count as nesting as well, so a long run of them cannot exhaust the
    // stack.
    if (depth > kMaxDepth) throw Fail{"records nested too deeply"};
    switch (type) {
      case BinaryLibrary: {
        int32_t id = I32();
        if (libraries_.count(id)) throw Fail{"library defined twice"};
        libraries_[id] = Str();
        uint8_t next = U8();  // a library record always precedes another record
        if (next == MessageEnd) throw Fail{"library record at the end of the message"};
        return RecordAsValue(next, depth + 1);
      }
      case BinaryObjectString: {
        int32_t id = NewId();
        nodes_[id] = Str();
        return Ref{id};
      }
      case MemberReference: {
        int32_t id = I32();
        if (id == 0) throw Fail{"reference to object id 0"};
        return Ref{id};
      }
      case ObjectNull: return std::monostate{};
      case ClassWithMembersAndTypes:
      case SystemClassWithMembersAndTypes: {
        int32_t id = NewId();
        ClassMeta meta;
        meta.system = type == SystemClassWithMembersAndTypes;
        meta.name = Str();
        int32_t count = I32();
        // Each member takes at least a name byte and a type byte.
        if (count < 0 || static_cast<size_t>(count) > Remaining() / 2) throw Fail{"member count out of range"};
        // Charged before the reserve and resize below allocate.
        Spend(static_cast<size_t>(count) * (sizeof(std::string) + sizeof(TypeSpec)));
        meta.memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i) meta.memberNames.push_back(Str());
        meta.memberTypes.resize(count);
        // All kind bytes come first and the extra type data after them, so these two loops cannot
        // be merged.
        for (auto& t : meta.memberTypes) t.kind = Kind();
        for (auto& t : meta.memberTypes) TypeInfo(t);
        // The short circuit matters: a system class has no library id in the stream, so no bytes
        // may be read for it.
        if (!meta.system && !libraries_.count(I32())) throw Fail{"class names an undeclared library"};
        // Stored before the values are read, so a member of the same class can already refer to
        // this layout by id.
        metas_[id] = std::move(meta);
        return ReadClassValues(id, id, depth);
      }
      case ClassWithId: {
        int32_t id = NewId();
        int32_t metaId = I32();
        if (!metas_.count(metaId)) throw Fail{"class refers to unknown metadata"};
        return ReadClassValues(id, metaId, depth);
      }
      case BinaryArray: return ReadArray(depth);
      default: throw Fail{"unsupported record type " + std::to_string(type)};
    }
  }

  Raw ReadClassValues(int32_t id, int32_t metaId, int depth) {
    // Reserve the id first so an inline member cannot take it.
    nodes_[id] = ClassNode{metaId, {}};
    // Stays valid while nested records add metadata, because inserting into a std::map does not
    // move its elements.
    const ClassMeta& meta = metas_.at(metaId);
    std::vector<Raw> values;
    Spend(meta.memberTypes.size() * sizeof(Raw));
    values.reserve(meta.memberTypes.size());
    for (const auto& t : meta.memberTypes) {
      // A primitive member is bare bytes with no record type in front; any other member starts
      // with a type byte.
      if (t.kind == BinaryType::Primitive)
        values.push_back(ReadPrimitive(t.primitive));
      else
        values.push_back(RecordAsValue(U8(), depth + 1));
    }
    // The node is looked up again and filled only now, after nested records have added their own.
    std::get<ClassNode>(nodes_[id]).values = std::move(values);
    return Ref{id};
  }

  Raw ReadArray(int depth) {
    int32_t id = NewId();
    if (U8() != 0) throw Fail{"only single-dimension arrays are supported"};
    if (I32() != 1) throw Fail{"array rank must be 1"};
    int32_t length = I32();
    if (length < 0 || length > kMaxArrayLength) throw Fail{"array length out of range"};
    ArrayNode node;
    node.elementType.kind = Kind();
    TypeInfo(node.elementType);
    // Primitive elements are stored inline, so the bytes left bound their count.
    if (node.elementType.kind == BinaryType::Primitive &&
        static_cast<size_t>(length) > Remaining() / PrimitiveSize(node.elementType.primitive))
      throw Fail{"array longer than the stream"};
    // Claims the id while elements are read, so a nested record that reuses it is refused by
    // NewId.
    nodes_[id] = ArrayNode{};
    // Reserve no more than the bytes left could fill.
    node.items.reserve(std::min<size_t>(static_cast<size_t>(length), Remaining()));
    auto left = static_cast<size_t>(length);
    while (left > 0) {
      if (node.elementType.kind == BinaryType::Primitive) {
        Spend(sizeof(Raw));
        node.items.push_back(ReadPrimitive(node.elementType.primitive));
        --left;
        continue;
      }
      uint8_t type = U8();
      size_t nulls = 0;
      if (type == ObjectNullMultiple256) nulls = U8();
      else if (type == ObjectNullMultiple) {
        int32_t n = I32();
        if (n < 0) throw Fail{"negative null run"};
        nulls = static_cast<size_t>(n);
      }
      if (type == ObjectNullMultiple256 || type == ObjectNullMultiple) {
        // With 5 elements declared and one string read, 4 are left: a run of 4 completes the array
        // and a run of 5 is refused.
        if (nulls == 0 || nulls > left) throw Fail{"null run does not fit the array"};
        // Charged before the insert, since a run of a few bytes can stand for thousands of values.
        Spend(nulls * sizeof(Raw));
        node.items.insert(node.items.end(), nulls, std::monostate{});
        left -= nulls;
        continue;
      }
      Spend(sizeof(Raw));
      node.items.push_back(RecordAsValue(type, depth + 1));
      --left;
    }
    nodes_[id] = std::move(node);
    return Ref{id};
  }

  Value Resolve(const Raw& raw, int depth) {
    if (depth > kMaxDepth) throw Fail{"object graph nested too deeply"};
    return std::visit(
        [&](const auto& v) -> Value {
          using T = std::decay_t<decltype(v)>;
          // Everything but a reference has the same alternative in Value and passes through
          // unchanged.
          if constexpr (std::is_same_v<T, Ref>) return ResolveRef(v.id, depth);
          else return v;
        },
        raw);
  }

  Value ResolveRef(int32_t id, int depth) {
    auto it = nodes_.find(id);
    if (it == nodes_.end()) throw Fail{"reference to an undefined object"};
    // Only ids found in nodes_ get this far, so Run can compare the two sizes to learn whether a
    // node was missed.
    reached_.insert(id);
    // Each reference to a string gets its own copy.
    if (auto s = std::get_if<std::string>(&it->second)) {
      Spend(sizeof(Value) + s->size());
      return *s;
    }
    // Objects referred to twice are built once and shared, which also keeps the work from
    // multiplying.
    if (auto done = resolved_.find(id); done != resolved_.end()) return done->second;
    // Holds the ids on the path being built: if A contains B and B refers back to A, the second
    // insert of A fails. Such a graph would otherwise recurse, and its shared pointers could never
    // be freed.
    if (!visiting_.insert(id).second) throw Fail{"object graph has a cycle"};
    Value out;
    if (auto c = std::get_if<ClassNode>(&it->second)) {
      const ClassMeta& meta = metas_.at(c->metaId);
      Spend(sizeof(ClassObject) + meta.name.size());
      auto obj = std::make_shared<ClassObject>();
      obj->name = meta.name;
      obj->system = meta.system;
      for (size_t i = 0; i < meta.memberNames.size(); ++i) {
        // Each object carries its own copy of member names and types, so these are charged per
        // object and not per class.
        Spend(sizeof(Member) + meta.memberNames[i].size() + meta.memberTypes[i].className.size());
        Value v = Resolve(c->values[i], depth + 1);
        CheckType(meta.memberTypes[i], v);
        obj->members.push_back({meta.memberNames[i], meta.memberTypes[i], std::move(v)});
      }
      out = obj;
    } else {
      const auto& a = std::get<ArrayNode>(it->second);
      Spend(sizeof(ArrayObject) + a.items.size() * sizeof(Value));
      auto arr = std::make_shared<ArrayObject>();
      arr->elementType = a.elementType;
      arr->items.reserve(a.items.size());
      for (const auto& item : a.items) {
        Value v = Resolve(item, depth + 1);
        CheckType(a.elementType, v);
        arr->items.push_back(std::move(v));
      }
      out = arr;
    }
    // Leaves the path before the result is stored, so a later sibling reference finds a finished
    // object rather than a cycle.
    visiting_.erase(id);
    resolved_[id] = out;
    return out;
  }

  // A reference must point at an object of the declared kind.
  static void CheckType(const TypeSpec& t, const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) {
      // A null fits every declared kind except a primitive.
      if (t.kind == BinaryType::Primitive) throw Fail{"null primitive"};
      return;
    }
    bool ok = true;
    switch (t.kind) {
      // Primitives were already read by their declared type, so there is nothing left to compare.
      case BinaryType::Primitive: ok = true; break;
      case BinaryType::String: ok = std::holds_alternative<std::string>(v); break;
      case BinaryType::Class:
      case BinaryType::SystemClass:
        // Arrays of a named class are declared as a class whose name ends in "[]".
        ok = std::holds_alternative<std::shared_ptr<ClassObject>>(v) ||
             std::holds_alternative<std::shared_ptr<ArrayObject>>(v);
        break;
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
      case BinaryType::PrimitiveArray: ok = std::holds_alternative<std::shared_ptr<ArrayObject>>(v); break;
      case BinaryType::Object: ok = true; break;
    }
    if (!ok) throw Fail{"value does not match its declared type"};
  }

  std::span<const uint8_t> in_;
  size_t pos_ = 0;
  // Only the ids are consulted, to check that a class names a declared library.
  std::map<int32_t, std::string> libraries_;
  std::map<int32_t, ClassMeta> metas_;
  std::map<int32_t, Node> nodes_;
  std::map<int32_t, Value> resolved_;
  std::set<int32_t> visiting_;
  std::set<int32_t> reached_;
  size_t budget_;
};

}  // namespace

// The reader is a temporary, so a rejected stream leaves no partial graph behind: root is null and
// error says why.
ReadResult Read(std::span<const uint8_t> bytes) {
  try {
    return {Reader(bytes).Run(), {}};
  } catch (const Fail& f) {
    return {nullptr, f.why};
  } catch (const std::bad_alloc&) {
    return {nullptr, "out of memory"};
  }
}

}  // namespace engine::nrbf
