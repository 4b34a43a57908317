#pragma once
// Typed values on top of the key-value store: booleans, 64-bit integers, vectors, rotations, colours
// and arrays of these, each with a fixed encoding into the store's ints and strings. The encodings are
// a stored format: values written by one build must read back in another.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

class V_PlayerPrefsX {
 public:
  // First byte of every stored block.
  enum class ArrayType : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

  static bool SetBool(std::string_view name, bool value);
  static bool GetBool(std::string_view name);
  static bool GetBool(std::string_view name, bool defaultValue);

  // Two int keys, key + "_lowBits" and key + "_highBits". False when the store refused a write.
  static bool SetLong(std::string_view key, int64_t value);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static int64_t GetLong(std::string_view key);

  // Vectors and rotations are Float arrays of their components. A key holding fewer components than
  // needed (missing or unreadable included) reads as zero, or as the identity rotation.
  static bool SetVector2(std::string_view key, engine::Vector2 value);
  static bool SetVector3(std::string_view key, engine::Vector3 value);
  static bool SetQuaternion(std::string_view key, engine::Quaternion value);
  static bool SetColor(std::string_view key, engine::Color value);
  static engine::Vector3 GetVector3(std::string_view key);
  static engine::Quaternion GetQuaternion(std::string_view key);
  static engine::Color GetColor(std::string_view key);  // (0, 0, 0, 0) when short
  static engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue);
  static engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue);
  static engine::Quaternion GetQuaternion(std::string_view key, engine::Quaternion defaultValue);
  static engine::Color GetColor(std::string_view key, engine::Color defaultValue);

  static bool SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& values);
  static bool SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& values);
  static bool SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& values);
  static bool SetColorArray(std::string_view key, const std::vector<engine::Color>& values);
  static std::vector<engine::Vector2> GetVector2Array(std::string_view key);
  static std::vector<engine::Vector3> GetVector3Array(std::string_view key);
  static std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key);
  static std::vector<engine::Color> GetColorArray(std::string_view key);
  static std::vector<engine::Vector2> GetVector2Array(std::string_view key, engine::Vector2 defaultValue,
                                                      int defaultSize);
  static std::vector<engine::Vector3> GetVector3Array(std::string_view key, engine::Vector3 defaultValue,
                                                      int defaultSize);
  static std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key, engine::Quaternion defaultValue,
                                                            int defaultSize);
  static std::vector<engine::Color> GetColorArray(std::string_view key, engine::Color defaultValue, int defaultSize);

  static bool SetIntArray(std::string_view key, const std::vector<int32_t>& values);
  static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

  // A missing key gives an empty array; an unreadable value logs an error and gives an empty array.
  static std::vector<int32_t> GetIntArray(std::string_view key);
  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key);
  // The default fills only a missing key; a present but unreadable key still gives an empty array.
  static std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                                 int defaultSize);

  // Logs which kind of array the key holds.
  static void ShowArrayType(std::string_view key);

  static std::string_view TypeName(ArrayType type);

 private:
  static engine::Vector2 GetVector2(std::string_view key);

  // Block layer shared with the vector readers and writers: c 32-bit components per element, raw bits.
  static bool SetValue(std::string_view key, const std::vector<uint32_t>& components, ArrayType type, int c);
  static std::vector<uint32_t> GetValue(std::string_view key, ArrayType type, int c);
};
