#pragma once
// The persistent key-value settings store and its process-wide facade.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Persistent store of 32-bit ints, 32-bit floats and strings. Values are typed: reading a key as another
// type gives the default. Writes land in memory at once; Save() makes them durable (one transaction) and
// waits for it; CommitInBackground() does the same on the store's writer thread without waiting (the
// loop calls it after every frame). A damaged file is moved aside and a fresh one started.
class KeyValueStore {
public:
  static std::unique_ptr<KeyValueStore> InMemory();
  // Opens (creating dirs/file as needed) an SQLite file (WAL). On failure returns nullptr and sets *error.
  static std::unique_ptr<KeyValueStore> OpenFile(const std::string& path, std::string* error = nullptr);
  // $XDG_DATA_HOME/crashgame/prefs.sqlite, else ~/.local/share/crashgame/prefs.sqlite
  static std::string DefaultPath();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  bool SetInt(std::string_view key, int32_t v);  // false (and value unchanged) when writes fail
  bool SetFloat(std::string_view key, float v);
  bool SetString(std::string_view key, std::string_view v);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  bool Save();                    // false when the file write failed; memory keeps the values
  void CommitInBackground();      // failures are logged by a later call on the main thread
  void SetFailWrites(bool fail);  // test switch: every Set* and Save fails, logged as an error

  const std::string& path() const;  // empty for an in-memory store

private:
  struct Impl;
  explicit KeyValueStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The process-wide store the game uses (static facade). Defaults to an in-memory store.
class PlayerPrefs {
public:
  static void Use(std::unique_ptr<KeyValueStore> store);  // nullptr: back to a fresh in-memory store
  static KeyValueStore& Store();
  static int32_t GetInt(std::string_view key, int32_t def = 0);
  static float GetFloat(std::string_view key, float def = 0.f);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static bool SetInt(std::string_view key, int32_t v);
  static bool SetFloat(std::string_view key, float v);
  static bool SetString(std::string_view key, std::string_view v);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();
  static void CommitInBackground();
};

}  // namespace engine
