/*
 * Encodes typed values into the key-value store's ints and strings and decodes them again. Arrays
 * become a byte block, a type code followed by the data, stored as Base64 text; numeric and vector
 * kinds share SetValue and GetValue, while booleans and strings have layouts of their own. Single
 * vectors, rotations and colours travel as plain Float arrays. Readers check the block's shape and
 * type code before using the data, and log an error and return an empty array on a mismatch. Every
 * writer and its reader must agree byte for byte, since stored values outlive the run.
 */
#include "game/profile/saving/V_PlayerPrefsX.h"

#include <algorithm>
#include <bit>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/Base64.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

std::string Corrupt(std::string_view key) { return "Corrupt preference file for " + std::string(key); }

// Writes the lowest byte first whatever the machine's own byte order, so 0x01020304 is stored as
// 04 03 02 01. The caller must have sized the block; idx moves on by 4 for the next value.
void PutInt32(std::vector<uint8_t>& block, size_t& idx, uint32_t v) {
  for (int i = 0; i < 4; ++i) block[idx + i] = static_cast<uint8_t>(v >> (8 * i));
  idx += 4;
}

uint32_t TakeInt32(const std::vector<uint8_t>& block, size_t& idx) {
  uint32_t v = 0;
  // The byte is widened to unsigned before the shift; as a plain int, the top byte could be
  // shifted into the sign bit.
  for (int i = 0; i < 4; ++i) v |= uint32_t{block[idx + i]} << (8 * i);
  idx += 4;
  return v;
}

// Byte offsets of the UTF-16 unit boundaries of UTF-8 text (one entry per unit, plus the end).
// A code point outside the basic plane takes two units and has no boundary between them.
std::vector<size_t> Utf16Boundaries(std::string_view s) {
  // For "a" followed by a four-byte emoji the result is 0, 1, npos, 5: three units plus the end.
  // The unit count is therefore size() - 1, and npos marks a place where text may not be cut.
  std::vector<size_t> b;
  b.reserve(s.size() + 1);
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<uint8_t>(s[i]);
    // The lead byte gives the sequence length: 0xC3 >> 5 is 6, so two bytes. A byte that fits no
    // pattern counts as one, which keeps the loop moving on malformed input.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text counts byte by byte, so no offset passes the end.
    if (i + len > s.size()) len = 1;
    b.push_back(i);
    if (len == 4) b.push_back(std::string::npos);  // the second unit of a surrogate pair
    i += len;
  }
  b.push_back(s.size());
  return b;
}

// The most booleans a short block may stand for.
constexpr size_t kMaxPaddedBools = 1 << 16;

template <class T>
std::vector<T> Filled(T value, int size) {
  // A zero or negative size gives an empty array; without the test a negative one would become a
  // huge unsigned length.
  return size > 0 ? std::vector<T>(static_cast<size_t>(size), value) : std::vector<T>{};
}

}  // namespace

std::string_view V_PlayerPrefsX::TypeName(ArrayType type) {
  switch (type) {
    case ArrayType::Float: return "Float";
    case ArrayType::Int32: return "Int32";
    case ArrayType::Bool: return "Bool";
    case ArrayType::String: return "String";
    case ArrayType::Vector2: return "Vector2";
    case ArrayType::Vector3: return "Vector3";
    case ArrayType::Quaternion: return "Quaternion";
    case ArrayType::Color: return "Color";
  }
  // Reached only by a value outside the enum; ShowArrayType checks the range itself and prints the
  // number instead.
  return {};
}

bool V_PlayerPrefsX::SetBool(std::string_view name, bool value) { return PlayerPrefs::SetInt(name, value ? 1 : 0); }
// Only a stored 1 is true; any other number, such as 2, reads as false.
bool V_PlayerPrefsX::GetBool(std::string_view name) { return PlayerPrefs::GetInt(name) == 1; }
bool V_PlayerPrefsX::GetBool(std::string_view name, bool defaultValue) {
  return PlayerPrefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool V_PlayerPrefsX::SetLong(std::string_view key, int64_t value) {
  // Split as unsigned bits so that negative numbers survive: 4294967298 is stored as low 2 and
  // high 1, and -1 as -1 in both halves.
  auto u = static_cast<uint64_t>(value);
  // A refused low half ends it: a high half on its own would read as another number.
  if (!PlayerPrefs::SetInt(std::string(key) + "_lowBits", static_cast<int32_t>(static_cast<uint32_t>(u))))
    return false;
  return PlayerPrefs::SetInt(std::string(key) + "_highBits", static_cast<int32_t>(static_cast<uint32_t>(u >> 32)));
}

int64_t V_PlayerPrefsX::GetLong(std::string_view key, int64_t defaultValue) {
  // The default is split the same way, so two missing halves join up to exactly defaultValue. Each
  // half falls back on its own.
  auto d = static_cast<uint64_t>(defaultValue);
  auto low = static_cast<uint32_t>(
      PlayerPrefs::GetInt(std::string(key) + "_lowBits", static_cast<int32_t>(static_cast<uint32_t>(d))));
  auto high = static_cast<uint32_t>(
      PlayerPrefs::GetInt(std::string(key) + "_highBits", static_cast<int32_t>(static_cast<uint32_t>(d >> 32))));
  // Both halves are unsigned here; a signed low half of -1 would be sign-extended and overwrite
  // the high bits.
  return static_cast<int64_t>((uint64_t{high} << 32) | low);
}

int64_t V_PlayerPrefsX::GetLong(std::string_view key) { return GetLong(key, 0); }

bool V_PlayerPrefsX::SetValue(std::string_view key, const std::vector<uint32_t>& components, ArrayType type, int c) {
  (void)c;
  // One type byte, then four bytes per component: two Vector3 values give 6 components and a block
  // of 25 bytes.
  std::vector<uint8_t> block(1 + 4 * components.size());
  block[0] = static_cast<uint8_t>(type);
  size_t idx = 1;
  for (uint32_t v : components) PutInt32(block, idx, v);
  return PlayerPrefs::SetString(key, engine::Base64Encode(block));
}

std::vector<uint32_t> V_PlayerPrefsX::GetValue(std::string_view key, ArrayType type, int c) {
  if (!PlayerPrefs::HasKey(key)) return {};
  auto block = engine::Base64Decode(PlayerPrefs::GetString(key));
  // Bytes per element, for example 12 for a Vector3. After the type byte the data must divide
  // evenly by it: 25 bytes pass, 24 do not. A block of the type byte alone is a valid empty array.
  const size_t stride = 4 * static_cast<size_t>(c);
  if (!block || block->empty() || (block->size() - 1) % stride != 0) {
    Debug::LogError(Corrupt(key));
    return {};
  }
  // Kinds with equal strides, such as Quaternion and Color, can be told apart only by this code.
  if ((*block)[0] != static_cast<uint8_t>(type)) {
    Debug::LogError(std::string(key) + " is not a " + std::string(TypeName(type)) + " array");
    return {};
  }
  std::vector<uint32_t> out;
  out.reserve((block->size() - 1) / 4);
  size_t idx = 1;
  while (idx < block->size()) out.push_back(TakeInt32(*block, idx));
  return out;
}

bool V_PlayerPrefsX::SetIntArray(std::string_view key, const std::vector<int32_t>& values) {
  std::vector<uint32_t> raw(values.begin(), values.end());
  return SetValue(key, raw, ArrayType::Int32, 1);
}

bool V_PlayerPrefsX::SetFloatArray(std::string_view key, const std::vector<float>& values) {
  std::vector<uint32_t> raw;
  raw.reserve(values.size());
  // Stores the bit pattern, not a converted number: 1.0f becomes 0x3F800000. Values come back
  // without rounding, and negative zero keeps its sign.
  for (float f : values) raw.push_back(std::bit_cast<uint32_t>(f));
  return SetValue(key, raw, ArrayType::Float, 1);
}

std::vector<int32_t> V_PlayerPrefsX::GetIntArray(std::string_view key) {
  auto raw = GetValue(key, ArrayType::Int32, 1);
  // The unsigned words wrap back to signed ones, so 0xFFFFFFFF reads as -1.
  return {raw.begin(), raw.end()};
}

std::vector<float> V_PlayerPrefsX::GetFloatArray(std::string_view key) {
  std::vector<float> out;
  for (uint32_t v : GetValue(key, ArrayType::Float, 1)) out.push_back(std::bit_cast<float>(v));
  return out;
}

bool V_PlayerPrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  // A type byte, a four-byte count and one bit per value, rounded up to whole bytes: 10 values
  // take 5 + 2 bytes. The vector starts zeroed, so only true values need writing.
  std::vector<uint8_t> block(5 + (values.size() + 7) / 8);
  block[0] = static_cast<uint8_t>(ArrayType::Bool);
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i]) block[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  size_t idx = 1;
  // The count is needed because the last byte may be partly used; from the bits alone, 10 values
  // would look like 16.
  PutInt32(block, idx, static_cast<uint32_t>(values.size()));
  return PlayerPrefs::SetString(key, engine::Base64Encode(block));
}

std::vector<bool> V_PlayerPrefsX::GetBoolArray(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) return {};
  auto block = engine::Base64Decode(PlayerPrefs::GetString(key));
  // Five bytes are the type code and the count, the least that even an empty array has.
  if (!block || block->size() < 5) {
    Debug::LogError(Corrupt(key));
    return {};
  }
  if ((*block)[0] != static_cast<uint8_t>(ArrayType::Bool)) {
    Debug::LogError(std::string(key) + " is not a boolean array");
    return {};
  }
  size_t idx = 1;
  auto count = static_cast<int32_t>(TakeInt32(*block, idx));
  // Missing bits read as false; a count far beyond what the block holds is damage, not padding.
  const size_t bits = 8 * (block->size() - 5);
  // Two data bytes hold 16 bits: a count of 100 is accepted and its last 84 values are false,
  // while 70000 is refused before any memory is taken for it.
  if (count < 0 || static_cast<size_t>(count) > std::max(bits, kMaxPaddedBools)) {
    Debug::LogError(Corrupt(key));
    return {};
  }
  std::vector<bool> out(static_cast<size_t>(count));
  for (size_t i = 0; i < out.size() && i < bits; ++i) out[i] = ((*block)[5 + i / 8] >> (i % 8)) & 1;
  return out;
}

// Stores one length byte per string in the block, then "|" and the strings run together: {"ab",
// "c"} has the block 3, 2, 1 and is stored as "AwIB|abc". The store is written only at the end, so
// a refused string leaves the key's earlier value in place.
bool V_PlayerPrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::vector<uint8_t> block(1 + values.size());
  block[0] = static_cast<uint8_t>(ArrayType::String);
  size_t idx = 1;
  std::string joined;
  for (const auto& s : values) {
    // Lengths count text units, which only well-formed text has; anything else would not read back.
    if (!engine::text::IsValidUtf8(s)) {
      Debug::LogError("Strings must be valid UTF-8 text when setting " + std::string(key));
      return false;
    }
    size_t units = Utf16Boundaries(s).size() - 1;
    // Each length has to fit in one byte. The limit counts UTF-16 units, so an emoji outside the
    // basic plane uses two.
    if (units > 255) {
      Debug::LogError("Strings cannot be longer than 255 characters when setting " + std::string(key));
      return false;
    }
    block[idx++] = static_cast<uint8_t>(units);
    joined += s;
  }
  return PlayerPrefs::SetString(key, engine::Base64Encode(block) + "|" + joined);
}

std::vector<std::string> V_PlayerPrefsX::GetStringArray(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) return {};
  std::string text = PlayerPrefs::GetString(key);
  // Base64 has no "|", so the first one is the separator and the strings themselves may contain
  // more.
  size_t p = text.find('|');
  // Even an empty array has its type byte, which encodes to four characters, so an earlier
  // separator means damage.
  if (p == std::string::npos || p < 4) {
    Debug::LogError(Corrupt(key));
    return {};
  }
  auto block = engine::Base64Decode(std::string_view(text).substr(0, p));
  if (!block || block->empty()) {
    Debug::LogError(Corrupt(key));
    return {};
  }
  if ((*block)[0] != static_cast<uint8_t>(ArrayType::String)) {
    Debug::LogError(std::string(key) + " is not a string array");
    return {};
  }
  std::string_view rest = std::string_view(text).substr(p + 1);
  std::vector<size_t> bounds = Utf16Boundaries(rest);
  const size_t units = bounds.size() - 1;
  std::vector<std::string> out;
  out.reserve(block->size() - 1);
  size_t position = 0;
  for (size_t i = 1; i < block->size(); ++i) {
    size_t length = (*block)[i];
    // A string may not end inside a character that takes two units.
    if (position + length > units || bounds[position + length] == std::string::npos) {
      Debug::LogError(Corrupt(key));
      return {};
    }
    out.emplace_back(rest.substr(bounds[position], bounds[position + length] - bounds[position]));
    position += length;
  }
  return out;
}

std::vector<int32_t> V_PlayerPrefsX::GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize) {
  return PlayerPrefs::HasKey(key) ? GetIntArray(key) : Filled(defaultValue, defaultSize);
}
std::vector<float> V_PlayerPrefsX::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
  return PlayerPrefs::HasKey(key) ? GetFloatArray(key) : Filled(defaultValue, defaultSize);
}
std::vector<bool> V_PlayerPrefsX::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
  return PlayerPrefs::HasKey(key) ? GetBoolArray(key) : Filled(defaultValue, defaultSize);
}
std::vector<std::string> V_PlayerPrefsX::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                        int defaultSize) {
  return PlayerPrefs::HasKey(key) ? GetStringArray(key) : Filled(defaultValue, defaultSize);
}

void V_PlayerPrefsX::ShowArrayType(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) return;
  std::string text = PlayerPrefs::GetString(key);
  // A string array keeps its block before the first "|".
  auto block = engine::Base64Decode(std::string_view(text).substr(0, text.find('|')));
  if (!block) {
    Debug::LogError(Corrupt(key));
    return;
  }
  if (block->empty()) return;
  uint8_t code = (*block)[0];
  // Codes 0 to 7 are the enum's values; a higher one is logged as its number.
  std::string name = code <= 7 ? std::string(TypeName(static_cast<ArrayType>(code))) : std::to_string(code);
  Debug::Log(std::string(key) + " is a " + name + " array");
}

namespace {

// Components of the vector kinds, in stored order.
std::vector<float> Components(engine::Vector2 v) { return {v.x, v.y}; }
// This order is part of the stored format and must match FromComponents below.
std::vector<float> Components(engine::Vector3 v) { return {v.x, v.y, v.z}; }
std::vector<float> Components(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
std::vector<float> Components(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

template <class T>
T FromComponents(const float* f) {
  if constexpr (std::is_same_v<T, engine::Vector2>) return {f[0], f[1]};
  else if constexpr (std::is_same_v<T, engine::Vector3>) return {f[0], f[1], f[2]};
  else return {f[0], f[1], f[2], f[3]};
}

template <class T>
constexpr int kComponents = std::is_same_v<T, engine::Vector2> ? 2 : std::is_same_v<T, engine::Vector3> ? 3 : 4;

// Flattens the elements one after another: (1, 2) and (3, 4) become the bits of 1, 2, 3, 4.
// FromRaw regroups them by the same component count.
template <class T>
std::vector<uint32_t> Raw(const std::vector<T>& values) {
  std::vector<uint32_t> raw;
  raw.reserve(values.size() * kComponents<T>);
  for (const T& v : values)
    for (float f : Components(v)) raw.push_back(std::bit_cast<uint32_t>(f));
  return raw;
}

template <class T>
std::vector<T> FromRaw(const std::vector<uint32_t>& raw) {
  std::vector<T> out;
  out.reserve(raw.size() / kComponents<T>);
  // Room for the widest kinds; a narrower one fills and reads only its first kComponents entries.
  float f[4];
  for (size_t i = 0; i + kComponents<T> <= raw.size(); i += kComponents<T>) {
    for (int k = 0; k < kComponents<T>; ++k) f[k] = std::bit_cast<float>(raw[i + k]);
    out.push_back(FromComponents<T>(f));
  }
  return out;
}

template <class T>
T ReadSingle(std::string_view key, T fallback) {
  // Expects a Float block, as the single setters write. A key written by SetVector3Array has
  // another type code, so it logs an error here and gives the fallback.
  auto floats = V_PlayerPrefsX::GetFloatArray(key);
  // Guards the reads through the pointer below. Surplus components are ignored, so a stored
  // rotation read as a Vector3 gives its x, y and z.
  if (floats.size() < static_cast<size_t>(kComponents<T>)) return fallback;
  return FromComponents<T>(floats.data());
}

}  // namespace

bool V_PlayerPrefsX::SetVector2(std::string_view key, engine::Vector2 v) { return SetFloatArray(key, Components(v)); }
bool V_PlayerPrefsX::SetVector3(std::string_view key, engine::Vector3 v) { return SetFloatArray(key, Components(v)); }
bool V_PlayerPrefsX::SetQuaternion(std::string_view key, engine::Quaternion q) {
  return SetFloatArray(key, Components(q));
}

engine::Vector2 V_PlayerPrefsX::GetVector2(std::string_view key) { return ReadSingle(key, engine::Vector2{0, 0}); }
engine::Vector3 V_PlayerPrefsX::GetVector3(std::string_view key) { return ReadSingle(key, engine::Vector3{0, 0, 0}); }
engine::Quaternion V_PlayerPrefsX::GetQuaternion(std::string_view key) {
  // The identity has w = 1; four zeros would not be a rotation.
  return ReadSingle(key, engine::Quaternion{0, 0, 0, 1});
}
engine::Vector2 V_PlayerPrefsX::GetVector2(std::string_view key, engine::Vector2 d) {
  // d stands in only for a missing key. One that is present but too short goes through ReadSingle
  // and gives zero, not d; the overloads below work the same way.
  return PlayerPrefs::HasKey(key) ? GetVector2(key) : d;
}
engine::Vector3 V_PlayerPrefsX::GetVector3(std::string_view key, engine::Vector3 d) {
  return PlayerPrefs::HasKey(key) ? GetVector3(key) : d;
}
engine::Quaternion V_PlayerPrefsX::GetQuaternion(std::string_view key, engine::Quaternion d) {
  return PlayerPrefs::HasKey(key) ? GetQuaternion(key) : d;
}

bool V_PlayerPrefsX::SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& v) {
  // The component count must match both the type code and the count in the matching getter, which
  // derives its stride from it.
  return SetValue(key, Raw(v), ArrayType::Vector2, 2);
}
bool V_PlayerPrefsX::SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& v) {
  return SetValue(key, Raw(v), ArrayType::Vector3, 3);
}
bool V_PlayerPrefsX::SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& v) {
  return SetValue(key, Raw(v), ArrayType::Quaternion, 4);
}
std::vector<engine::Vector2> V_PlayerPrefsX::GetVector2Array(std::string_view key) {
  return FromRaw<engine::Vector2>(GetValue(key, ArrayType::Vector2, 2));
}
std::vector<engine::Vector3> V_PlayerPrefsX::GetVector3Array(std::string_view key) {
  return FromRaw<engine::Vector3>(GetValue(key, ArrayType::Vector3, 3));
}
std::vector<engine::Quaternion> V_PlayerPrefsX::GetQuaternionArray(std::string_view key) {
  return FromRaw<engine::Quaternion>(GetValue(key, ArrayType::Quaternion, 4));
}
std::vector<engine::Vector2> V_PlayerPrefsX::GetVector2Array(std::string_view key, engine::Vector2 d, int n) {
  return PlayerPrefs::HasKey(key) ? GetVector2Array(key) : Filled(d, n);
}
std::vector<engine::Vector3> V_PlayerPrefsX::GetVector3Array(std::string_view key, engine::Vector3 d, int n) {
  return PlayerPrefs::HasKey(key) ? GetVector3Array(key) : Filled(d, n);
}
std::vector<engine::Quaternion> V_PlayerPrefsX::GetQuaternionArray(std::string_view key, engine::Quaternion d,
                                                                   int n) {
  return PlayerPrefs::HasKey(key) ? GetQuaternionArray(key) : Filled(d, n);
}

bool V_PlayerPrefsX::SetColor(std::string_view key, engine::Color c) { return SetFloatArray(key, Components(c)); }
engine::Color V_PlayerPrefsX::GetColor(std::string_view key) { return ReadSingle(key, engine::Color::clear()); }
engine::Color V_PlayerPrefsX::GetColor(std::string_view key, engine::Color d) {
  return PlayerPrefs::HasKey(key) ? GetColor(key) : d;
}
bool V_PlayerPrefsX::SetColorArray(std::string_view key, const std::vector<engine::Color>& v) {
  return SetValue(key, Raw(v), ArrayType::Color, 4);
}
std::vector<engine::Color> V_PlayerPrefsX::GetColorArray(std::string_view key) {
  return FromRaw<engine::Color>(GetValue(key, ArrayType::Color, 4));
}
std::vector<engine::Color> V_PlayerPrefsX::GetColorArray(std::string_view key, engine::Color d, int n) {
  return PlayerPrefs::HasKey(key) ? GetColorArray(key) : Filled(d, n);
}
