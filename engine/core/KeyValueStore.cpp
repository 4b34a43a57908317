#include "engine/core/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <variant>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored type codes; they are part of the file format.
enum StoredType : int { kInt = 1, kFloat = 2, kString = 3 };

using Value = std::variant<int32_t, float, std::string>;  // index + 1 == StoredType

void LogError(const std::string& what) { Debug::LogError("[PlayerPrefs] " + what); }

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

struct KeyValueStore::Impl {
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> dirty;  // written or deleted since the last save
  bool clearAll = false;                     // DeleteAll since the last save
  bool failWrites = false;
  std::string path;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;

  ~Impl() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_finalize(eraseAll);
    sqlite3_close(db);
  }

  std::string DbError() const { return db ? sqlite3_errmsg(db) : "no database"; }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  bool Prepare(const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v2(db, sql, -1, out, nullptr) == SQLITE_OK;
  }

  bool Set(std::string_view key, Value v) {
    if (failWrites) {
      LogError("Write of \"" + std::string(key) + "\" failed: writes are switched off");
      return false;
    }
    auto it = values.find(key);
    if (it == values.end())
      values.emplace(std::string(key), std::move(v));
    else
      it->second = std::move(v);
    dirty.emplace(key);
    return true;
  }

  template <class T>
  const T* Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }

  // Reads every row; a row that does not hold a well-formed typed value is logged and left in the file.
  void Load() {
    Statement q;
    if (!Prepare("SELECT key, type, value FROM prefs", &q.stmt)) {
      LogError("Cannot read stored values: " + DbError());
      return;
    }
    int rc;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
      if (sqlite3_column_type(q.stmt, 0) != SQLITE_TEXT) {
        LogError("Skipped a stored value without a text key");
        continue;
      }
      const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
      std::string key(k, static_cast<size_t>(sqlite3_column_bytes(q.stmt, 0)));
      const int valueType = sqlite3_column_type(q.stmt, 2);
      const sqlite3_int64 type =
          sqlite3_column_type(q.stmt, 1) == SQLITE_INTEGER ? sqlite3_column_int64(q.stmt, 1) : -1;
      std::optional<Value> v;
      if (type == kInt) {
        const sqlite3_int64 i = sqlite3_column_int64(q.stmt, 2);
        if (valueType == SQLITE_INTEGER && i >= std::numeric_limits<int32_t>::min() &&
            i <= std::numeric_limits<int32_t>::max())
          v = Value(static_cast<int32_t>(i));
      } else if (type == kFloat) {
        // NaN is kept as text: SQLite would turn a NaN real into NULL.
        if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)
          v = Value(static_cast<float>(sqlite3_column_double(q.stmt, 2)));
        else if (valueType == SQLITE_TEXT &&
                 std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2))) == "NaN")
          v = Value(std::numeric_limits<float>::quiet_NaN());
      } else if (type == kString) {
        if (valueType == SQLITE_TEXT) {
          const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
          v = Value(std::string(s, static_cast<size_t>(sqlite3_column_bytes(q.stmt, 2))));
        }
      } else {
        LogError("Skipped stored value \"" + key + "\": unknown type " +
                 (type < 0 ? std::string("(not a number)") : std::to_string(type)));
        continue;
      }
      if (!v) {
        LogError("Skipped stored value \"" + key + "\": corrupt value for type " + std::to_string(type));
        continue;
      }
      values.insert_or_assign(std::move(key), std::move(*v));
    }
    if (rc != SQLITE_DONE) LogError("Stopped reading stored values: " + DbError());
  }

  bool BindValue(sqlite3_stmt* s, const Value& v) {
    sqlite3_bind_int(s, 2, static_cast<int>(v.index()) + 1);
    if (const auto* i = std::get_if<int32_t>(&v)) return sqlite3_bind_int(s, 3, *i) == SQLITE_OK;
    if (const auto* f = std::get_if<float>(&v)) {
      if (std::isnan(*f)) return sqlite3_bind_text(s, 3, "NaN", -1, SQLITE_STATIC) == SQLITE_OK;
      return sqlite3_bind_double(s, 3, static_cast<double>(*f)) == SQLITE_OK;
    }
    const std::string& str = std::get<std::string>(v);
    return sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }

  bool Step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  }

  bool WriteDirty() {
    if (clearAll && !Step(eraseAll)) return false;
    for (const std::string& key : dirty) {
      auto it = values.find(key);
      sqlite3_stmt* s = it == values.end() ? erase : upsert;
      if (sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
          (it != values.end() && !BindValue(s, it->second))) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return false;
      }
      if (!Step(s)) return false;
    }
    return true;
  }

  bool Save() {
    if (failWrites) {
      LogError("Save failed: writes are switched off");
      return false;
    }
    if (db && (clearAll || !dirty.empty())) {
      if (!Exec("BEGIN IMMEDIATE")) {
        LogError("Save failed: " + DbError());
        return false;
      }
      if (!WriteDirty() || !Exec("COMMIT")) {
        const std::string err = DbError();
        Exec("ROLLBACK");
        LogError("Save failed: " + err);
        return false;
      }
    }
    dirty.clear();
    clearAll = false;
    return true;
  }
};

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::make_unique<Impl>()));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<KeyValueStore> {
    LogError("Cannot open \"" + path + "\": " + why);
    if (error) *error = why;
    return nullptr;
  };
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return fail("cannot create directory " + parent.string() + ": " + ec.message());
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  if (sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return fail(impl->DbError());
  sqlite3_busy_timeout(impl->db, 2000);
  sqlite3_extended_result_codes(impl->db, 1);

  // journal_mode answers with the mode in force; anything but wal means the file could not switch.
  {
    Statement q;
    if (!impl->Prepare("PRAGMA journal_mode=WAL", &q.stmt) || sqlite3_step(q.stmt) != SQLITE_ROW)
      return fail(impl->DbError());
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
    if (!mode || std::string_view(mode) != "wal") return fail("cannot switch to WAL journal");
  }
  // FULL: a save that returned true survives a power cut, not only a killed process.
  if (!impl->Exec("PRAGMA synchronous=FULL") ||
      !impl->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"))
    return fail(impl->DbError());
  if (!impl->Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &impl->upsert) ||
      !impl->Prepare("DELETE FROM prefs WHERE key = ?1", &impl->erase) ||
      !impl->Prepare("DELETE FROM prefs", &impl->eraseAll))
    return fail(impl->DbError());
  impl->Load();
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::string KeyValueStore::DefaultPath() {
  const std::string tail = "crashgame/prefs.sqlite";
  // Relative values are invalid for XDG variables and are ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return (std::filesystem::path(xdg) / tail).string();
  std::string home;
  if (const char* h = std::getenv("HOME"); h && h[0]) {
    home = h;
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  return (std::filesystem::path(home) / ".local/share" / tail).string();
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t def) const {
  const auto* v = impl_->Find<int32_t>(key);
  return v ? *v : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  const auto* v = impl_->Find<float>(key);
  return v ? *v : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
  const auto* v = impl_->Find<std::string>(key);
  return v ? *v : std::string(def);
}

bool KeyValueStore::SetInt(std::string_view key, int32_t v) { return impl_->Set(key, v); }
bool KeyValueStore::SetFloat(std::string_view key, float v) { return impl_->Set(key, v); }
bool KeyValueStore::SetString(std::string_view key, std::string_view v) { return impl_->Set(key, std::string(v)); }

bool KeyValueStore::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  impl_->dirty.emplace(key);
}

void KeyValueStore::DeleteAll() {
  impl_->values.clear();
  impl_->dirty.clear();
  impl_->clearAll = true;
}

bool KeyValueStore::Save() { return impl_->Save(); }
void KeyValueStore::SetFailWrites(bool fail) { impl_->failWrites = fail; }
const std::string& KeyValueStore::path() const { return impl_->path; }

namespace {
std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}
}  // namespace

void PlayerPrefs::Use(std::unique_ptr<KeyValueStore> store) {
  Current() = store ? std::move(store) : KeyValueStore::InMemory();
}

KeyValueStore& PlayerPrefs::Store() {
  auto& s = Current();
  if (!s) s = KeyValueStore::InMemory();
  return *s;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t def) { return Store().GetInt(key, def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return Store().GetFloat(key, def); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) { return Store().GetString(key, def); }
bool PlayerPrefs::SetInt(std::string_view key, int32_t v) { return Store().SetInt(key, v); }
bool PlayerPrefs::SetFloat(std::string_view key, float v) { return Store().SetFloat(key, v); }
bool PlayerPrefs::SetString(std::string_view key, std::string_view v) { return Store().SetString(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
