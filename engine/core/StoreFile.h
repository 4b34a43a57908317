#pragma once
// The SQLite file behind the key-value store: opening (a damaged file is moved aside for a fresh one),
// reading every row, and writing a batch of changes in one transaction. Internal to the store.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine::store {

using StoredValue = std::variant<int32_t, float, std::string>;  // index + 1 is the stored type code
using Values = std::map<std::string, StoredValue, std::less<>>;

// Changes since the last write: a row per key (empty: deleted), after clearing everything if asked.
struct Batch {
  std::map<std::string, std::optional<StoredValue>, std::less<>> rows;
  bool clearAll = false;

  bool empty() const { return rows.empty() && !clearAll; }
  // Lays `newer` over this batch.
  void Absorb(Batch&& newer);
};

class StoreFile {
 public:
  ~StoreFile();
  // Opens or creates the file and reads its rows into *values. A file SQLite finds damaged is renamed
  // with a timestamp (said once in the log) and a fresh one is started with whatever rows could be read.
  static std::unique_ptr<StoreFile> Open(const std::string& path, Values* values, std::string* why);
  // One transaction; false with *why when it failed (nothing of it is then in the file).
  bool Write(const Batch& batch, std::string* why);

 private:
  StoreFile() = default;
  bool Exec(const char* sql);
  bool Prepare(const char* sql, sqlite3_stmt** out);
  std::string DbError() const;
  // Fails with *damaged set when SQLite reports the file as corrupt or not a database.
  bool OpenOnce(const std::string& path, Values* values, std::string* why, bool* damaged);
  bool Load(Values* values, std::string* why, bool* damaged);
  bool Step(sqlite3_stmt* s);
  bool Bind(sqlite3_stmt* s, const StoredValue& v);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace engine::store
