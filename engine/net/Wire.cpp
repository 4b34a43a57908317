/*
 * Encodes and decodes packets with msgpack. A Writer appends items straight to one buffer, in the
 * order of the calls, and Take copies the bytes out. A Reader decodes the whole packet in Parse,
 * which must return true before fields are read by index. Its getters go through Field and mostly
 * through the wire functions, which check type and size before they write a result. CleanText
 * stands apart and filters text byte by byte.
 */
#include "engine/net/Wire.h"

#include <cmath>
#include <msgpack.hpp>

namespace engine::net {

struct Writer::Impl {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> pk{buffer};
};

Writer::Writer(Op op, size_t fieldCount) : impl_(std::make_unique<Impl>()) {
  // The op fills the first slot, so two fields make an array of three. The count goes out before
  // the fields do, and nothing here compares it with what follows: the caller must append exactly
  // fieldCount items, or the packet no longer parses as one array.
  impl_->pk.pack_array(static_cast<uint32_t>(fieldCount + 1));
  impl_->pk.pack_uint8(static_cast<uint8_t>(op));
}
Writer::~Writer() = default;

Writer& Writer::Int(int64_t v) {
  impl_->pk.pack_int64(v);
  return *this;
}
Writer& Writer::Bool(bool v) {
  impl_->pk.pack(v);
  return *this;
}
Writer& Writer::Float(float v) {
  impl_->pk.pack_float(v);
  return *this;
}
// The length counts bytes, not characters, and must go out ahead of the body.
Writer& Writer::Str(const std::string& v) {
  impl_->pk.pack_str(static_cast<uint32_t>(v.size()));
  impl_->pk.pack_str_body(v.data(), static_cast<uint32_t>(v.size()));
  return *this;
}
Writer& Writer::Bin(const Bytes& v) {
  impl_->pk.pack_bin(static_cast<uint32_t>(v.size()));
  impl_->pk.pack_bin_body(reinterpret_cast<const char*>(v.data()), static_cast<uint32_t>(v.size()));
  return *this;
}
// Arrays recurse here with no limit on depth or size. ReadValue does have limits, so a value that
// goes past them is packed but refused on arrival.
Writer& Writer::Val(const Value& v) {
  switch (v.type()) {
    case Value::Type::Nil: impl_->pk.pack_nil(); break;
    case Value::Type::Bool: impl_->pk.pack(v.AsBool()); break;
    case Value::Type::Int: impl_->pk.pack_int64(v.AsInt()); break;
    case Value::Type::Float: impl_->pk.pack_double(v.AsFloat()); break;
    case Value::Type::String: Str(v.AsString()); break;
    case Value::Type::Array:
      impl_->pk.pack_array(static_cast<uint32_t>(v.size()));
      for (auto& item : v.AsArray()) Val(item);
      break;
  }
  return *this;
}
Writer& Writer::Props(const Properties& p) {
  // A map header counts pairs, so each entry must add exactly one key and one value after it.
  impl_->pk.pack_map(static_cast<uint32_t>(p.size()));
  for (auto& [k, v] : p.entries()) {
    Str(k);
    Str(v);
  }
  return *this;
}
Writer& Writer::Strs(const std::vector<std::string>& v) {
  impl_->pk.pack_array(static_cast<uint32_t>(v.size()));
  for (auto& s : v) Str(s);
  return *this;
}
Writer& Writer::Floats(const float* v, size_t n) {
  impl_->pk.pack_array(static_cast<uint32_t>(n));
  for (size_t i = 0; i < n; ++i) impl_->pk.pack_float(v[i]);
  return *this;
}
// Writes only the header. The n items that follow belong to this array, and together they count as
// one field of the packet: an array of three takes one slot of fieldCount, not three.
Writer& Writer::Array(size_t n) {
  impl_->pk.pack_array(static_cast<uint32_t>(n));
  return *this;
}
Writer& Writer::Nil() {
  impl_->pk.pack_nil();
  return *this;
}
// Copies the buffer, so the result does not depend on the Writer's lifetime.
Bytes Writer::Take() {
  const auto* d = reinterpret_cast<const uint8_t*>(impl_->buffer.data());
  return Bytes(d, d + impl_->buffer.size());
}

namespace {
// WireNode is just another name for a msgpack::object, which lets the header go without msgpack. M
// and N convert between the two; a WireNode reference must always come from N.
const msgpack::object& M(const WireNode& n) { return reinterpret_cast<const msgpack::object&>(n); }
const WireNode& N(const msgpack::object& o) { return reinterpret_cast<const WireNode&>(o); }
// The packer writes whole-valued floats as integers, so both read as floats.
bool AsFloat(const msgpack::object& o, float* out) {
  double d = 0;
  if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64) {
    // msgpack keeps 32-bit floats in f64 as well once decoded, so one read covers both types.
    d = o.via.f64;
  } else if (o.type == msgpack::type::POSITIVE_INTEGER) {
    d = static_cast<double>(o.via.u64);
  } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    d = static_cast<double>(o.via.i64);
  } else {
    return false;
  }
  // The bound lies just under the largest float, about 3.403e38, so the narrowing below stays in
  // range. NaN and infinity are refused too.
  if (!std::isfinite(d) || std::fabs(d) > 3.4e38) return false;
  *out = static_cast<float>(d);
  return true;
}
}  // namespace

namespace wire {

// Accepts integers from lo to hi, both included: with 0 and 255, the value 255 passes and 256
// fails. A failure leaves *out as it was.
bool ReadInt(const WireNode& n, int64_t lo, int64_t hi, int64_t* out) {
  const msgpack::object& o = M(n);
  int64_t v = 0;
  if (o.type == msgpack::type::POSITIVE_INTEGER) {
    // msgpack stores non-negative numbers unsigned. One above INT64_MAX would turn negative in the
    // cast and might then pass the range check.
    if (o.via.u64 > static_cast<uint64_t>(INT64_MAX)) return false;
    v = static_cast<int64_t>(o.via.u64);
  } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
    v = o.via.i64;
  } else {
    return false;
  }
  if (v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool ReadBool(const WireNode& n, bool* out) {
  const msgpack::object& o = M(n);
  if (o.type != msgpack::type::BOOLEAN) return false;
  *out = o.via.boolean;
  return true;
}

// maxLen is in bytes and is checked before the copy. The bytes are taken as they come, with no
// UTF-8 check.
bool ReadStr(const WireNode& n, size_t maxLen, std::string* out) {
  const msgpack::object& o = M(n);
  if (o.type != msgpack::type::STR || o.via.str.size > maxLen) return false;
  out->assign(o.via.str.ptr, o.via.str.size);
  return true;
}

bool ReadProps(const WireNode& n, Properties* out) {
  const msgpack::object& o = M(n);
  if (o.type != msgpack::type::MAP || o.via.map.size > limits::kPropertyCount) return false;
  // Filled aside and moved out at the end, so a bad entry halfway through does not leave *out
  // partly changed.
  Properties p;
  for (uint32_t i = 0; i < o.via.map.size; ++i) {
    std::string k, v;
    if (!ReadStr(N(o.via.map.ptr[i].key), limits::kPropertyKey, &k) || k.empty()) return false;
    if (!ReadStr(N(o.via.map.ptr[i].val), limits::kPropertyValue, &v)) return false;
    p.Set(std::move(k), std::move(v));
  }
  *out = std::move(p);
  return true;
}

// depth is the number of arrays around this item; Reader::Val starts at 0. With kValueDepth at 3,
// arrays at depths 0, 1 and 2 are read and one at depth 3 is refused, while a plain number at
// depth 3 still passes.
bool ReadValue(const WireNode& n, int depth, Value* out) {
  const msgpack::object& o = M(n);
  switch (o.type) {
    case msgpack::type::NIL: *out = Value(); return true;
    case msgpack::type::BOOLEAN: *out = Value(o.via.boolean); return true;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER: {
      int64_t v = 0;
      // The full range is allowed, so this fails only for unsigned numbers above INT64_MAX.
      if (!ReadInt(n, INT64_MIN, INT64_MAX, &v)) return false;
      *out = Value(v);
      return true;
    }
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      if (!std::isfinite(o.via.f64)) return false;
      *out = Value(o.via.f64);
      return true;
    case msgpack::type::STR: {
      std::string s;
      if (!ReadStr(n, limits::kText, &s)) return false;
      *out = Value(std::move(s));
      return true;
    }
    case msgpack::type::ARRAY: {
      if (depth >= limits::kValueDepth || o.via.array.size > limits::kValueItems) return false;
      Value::Array a;
      a.reserve(o.via.array.size);
      for (uint32_t i = 0; i < o.via.array.size; ++i) {
        Value item;
        if (!ReadValue(N(o.via.array.ptr[i]), depth + 1, &item)) return false;
        a.push_back(std::move(item));
      }
      *out = Value(std::move(a));
      return true;
    }
    // Maps, binary data and extension types have no Value counterpart.
    default: return false;
  }
}

size_t ArraySize(const WireNode& n) {
  const msgpack::object& o = M(n);
  return o.type == msgpack::type::ARRAY ? o.via.array.size : 0; }
// Checks neither type nor index, so i must be below ArraySize(n).
const WireNode& ArrayItem(const WireNode& n, size_t i) { return N(M(n).via.array.ptr[i]); }

}  // namespace wire

// The handle owns the decoded objects and items points into them, so fields live until the next
// Parse or the end of the Reader.
struct Reader::Impl {
  msgpack::object_handle handle;
  const msgpack::object* items = nullptr;  // fields after the op
};

Reader::Reader() : impl_(std::make_unique<Impl>()) {}
Reader::~Reader() = default;

bool Reader::Parse(const uint8_t* data, size_t size) {
  if (!data || size == 0 || size > limits::kPacket) return false;
  try {
    size_t offset = 0;
    // Bounds on the decoder itself, so a hostile length prefix cannot make it allocate much.
    msgpack::unpack_limit limit(256, limits::kPropertyCount, limits::kPacket, limits::kPacket, 0, 8);
    // With no reference function given, msgpack copies text and binary data into the handle, so
    // the caller may drop the packet after Parse. Malformed input or a limit exceeded throws, and
    // the catch turns that into false.
    impl_->handle = msgpack::unpack(reinterpret_cast<const char*>(data), size, offset, nullptr, nullptr, limit);
    // The decoder stops after the first complete object. If that took 10 bytes of a 12-byte
    // packet, offset is 10 and the packet is refused.
    if (offset != size) return false;
  } catch (const std::exception&) {
    return false;
  }
  const msgpack::object& root = impl_->handle.get();
  if (root.type != msgpack::type::ARRAY || root.via.array.size == 0) return false;
  int64_t op = 0;
  // Any number from 0 to 255 passes, named in Op or not, so code that switches on op() must expect
  // unknown values.
  if (!wire::ReadInt(N(root.via.array.ptr[0]), 0, 255, &op)) return false;
  op_ = static_cast<Op>(op);
  fields_ = root.via.array.size - 1;
  impl_->items = root.via.array.ptr + 1;
  return true;
}

// Null past the last field is what makes the getters return false for a missing one.
const WireNode* Reader::Field(size_t i) const { return i < fields_ ? &N(impl_->items[i]) : nullptr; }

bool Reader::Int(size_t i, int64_t lo, int64_t hi, int64_t* out) const {
  auto* f = Field(i);
  return f && wire::ReadInt(*f, lo, hi, out);
}
// The range check runs in 64 bits before narrowing, so 5000000000 is refused instead of wrapping
// into an int.
bool Reader::Int(size_t i, int lo, int hi, int* out) const {
  int64_t v = 0;
  if (!Int(i, static_cast<int64_t>(lo), static_cast<int64_t>(hi), &v)) return false;
  *out = static_cast<int>(v);
  return true;
}
bool Reader::Bool(size_t i, bool* out) const {
  auto* f = Field(i);
  return f && wire::ReadBool(*f, out);
}
bool Reader::Float(size_t i, float* out) const {
  const msgpack::object* f = Field(i) ? &M(*Field(i)) : nullptr;
  if (!f) return false;
  return AsFloat(*f, out);
}
bool Reader::Str(size_t i, size_t maxLen, std::string* out) const {
  auto* f = Field(i);
  return f && wire::ReadStr(*f, maxLen, out);
}
bool Reader::Bin(size_t i, size_t maxLen, Bytes* out) const {
  const msgpack::object* f = Field(i) ? &M(*Field(i)) : nullptr;
  if (!f || f->type != msgpack::type::BIN || f->via.bin.size > maxLen) return false;
  const auto* d = reinterpret_cast<const uint8_t*>(f->via.bin.ptr);
  out->assign(d, d + f->via.bin.size);
  return true;
}
bool Reader::Val(size_t i, Value* out) const {
  auto* f = Field(i);
  return f && wire::ReadValue(*f, 0, out);
}
bool Reader::Props(size_t i, Properties* out) const {
  auto* f = Field(i);
  return f && wire::ReadProps(*f, out);
}
bool Reader::Strs(size_t i, size_t maxCount, size_t maxLen, std::vector<std::string>* out) const {
  const msgpack::object* f = Field(i) ? &M(*Field(i)) : nullptr;
  if (!f || f->type != msgpack::type::ARRAY || f->via.array.size > maxCount) return false;
  // Sized only after the count is checked, and moved out once all strings have passed.
  std::vector<std::string> v(f->via.array.size);
  for (uint32_t k = 0; k < f->via.array.size; ++k) {
    if (!wire::ReadStr(N(f->via.array.ptr[k]), maxLen, &v[k])) return false;
  }
  *out = std::move(v);
  return true;
}
// The length must match n exactly. Values go straight into out, so a bad item leaves the earlier
// ones written; use out only when this returns true.
bool Reader::Floats(size_t i, float* out, size_t n) const {
  const msgpack::object* f = Field(i) ? &M(*Field(i)) : nullptr;
  if (!f || f->type != msgpack::type::ARRAY || f->via.array.size != n) return false;
  for (size_t k = 0; k < n; ++k) {
    if (!AsFloat(f->via.array.ptr[k], &out[k])) return false;
  }
  return true;
}
// A missing field is not nil: it gives false, as does any other type.
bool Reader::IsNil(size_t i) const {
  const msgpack::object* f = Field(i) ? &M(*Field(i)) : nullptr;
  return f && f->type == msgpack::type::NIL;
}

std::string CleanText(const std::string& text, size_t maxLen) {
  std::string out;
  out.reserve(std::min(text.size(), maxLen));
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length: 0xC3 shifted right by 5 is 0x6, so 2
    // bytes; 0xE2 shifted right by 4 is 0xE, so 3. A continuation byte in this place gives 0 and
    // counts as invalid.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut short by the end of the text is invalid, and the check also keeps the loop
    // below from reading past the end.
    bool valid = len > 0 && i + len <= text.size();
    for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {  // a stray byte: skip it
      ++i;
      continue;
    }
    // Covers the ASCII control characters, DEL and U+0080 to U+009F, which UTF-8 writes as 0xC2
    // followed by 0x80 to 0x9F. 0xC2 0xA0, the no-break space, is kept.
    bool control = (len == 1 && (c < 0x20 || c == 0x7F)) ||
                   (len == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
    if (!control) {
      // Stops at the first character that does not fit, so the result has no gap: with maxLen 4,
      // "abc" and a two-byte character give "abc", even if a one-byte character follows. Dropped
      // control characters do not use up the limit.
      if (out.size() + len > maxLen) break;
      out.append(text, i, len);
    }
    i += len;
  }
  return out;
}

}  // namespace engine::net
