/*
 * Keeps typed key-value rows in one SQLite table. Open connects, switches the file to WAL,
 * prepares the three write statements and loads the rows; if SQLite reports corruption, the file
 * is renamed, a second one is created and the rows read so far are written into it. Write applies
 * a batch inside one transaction, clearing first and then upserting or deleting key by key. The
 * prepared statements are shared by successive writes, so Step leaves them reset for the next use.
 * Failures come back as false or null with a reason in *why.
 */
#include "engine/core/StoreFile.h"

#include <cfloat>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::store {
namespace {

// These codes are stored in the file and equal the variant index plus one, which is what Bind
// writes. Reordering StoredValue or renumbering these would make existing rows read as the wrong
// type.
enum StoredType : int { kInt = 1, kFloat = 2, kString = 3 };

void LogError(const std::string& what) { Debug::LogError("[PlayerPrefs] " + what); }

// Finalizes on scope exit; sqlite3_finalize accepts null, so a failed prepare needs no special
// case.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

bool IsDamage(int rc) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff gives 11, SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// "prefs.sqlite.damaged-20261226-140501", with a counter when that name is taken.
std::string AsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Moves the file and its journal aside together, so the kept copy still opens as it was.
bool MoveAside(const std::string& path, const std::string& aside, std::string* why) {
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  for (const char* side : {"-wal", "-shm"}) {
    if (std::filesystem::exists(path + side, ec)) std::filesystem::rename(path + side, aside + side, ec);
  }
  return true;
}

}  // namespace

void Batch::Absorb(Batch&& newer) {
  // A newer clear makes the older changes pointless, so the whole batch is replaced. Otherwise the
  // newer row wins per key, an empty row stays as a delete marker, and a clearAll already set here
  // is kept.
  if (newer.clearAll) {
    *this = std::move(newer);
    return;
  }
  for (auto& [key, row] : newer.rows) rows.insert_or_assign(key, std::move(row));
}

StoreFile::~StoreFile() {
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  sqlite3_close(db_);
}

std::string StoreFile::DbError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }
bool StoreFile::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
bool StoreFile::Prepare(const char* sql, sqlite3_stmt** out) {
  return sqlite3_prepare_v2(db_, sql, -1, out, nullptr) == SQLITE_OK;
}

std::unique_ptr<StoreFile> StoreFile::Open(const std::string& path, Values* values, std::string* why) {
  bool damaged = false;
  auto file = std::unique_ptr<StoreFile>(new StoreFile());
  if (file->OpenOnce(path, values, why, &damaged)) return file;
  if (!damaged) return nullptr;
  file.reset();  // closes the damaged file before it moves
  const std::string aside = AsideName(path);
  std::string moveWhy;
  if (!MoveAside(path, aside, &moveWhy)) {
    *why += "; it could not be moved aside: " + moveWhy;
    return nullptr;
  }
  LogError("The store \"" + path + "\" is damaged (" + *why + "); it is kept as \"" + aside +
           "\" and a fresh store starts" + (values->empty() ? "" : " with the values that could be read"));
  file.reset(new StoreFile());
  // The second open reads into its own map so that *values keeps holding the salvaged rows.
  Values fresh;
  bool again = false;
  if (!file->OpenOnce(path, &fresh, why, &again)) return nullptr;
  // What was read before the damage goes into the fresh file at once.
  Batch salvage;
  for (const auto& [k, v] : *values) salvage.rows.emplace(k, v);
  if (!salvage.empty() && !file->Write(salvage, why)) return nullptr;
  return file;
}

bool StoreFile::OpenOnce(const std::string& path, Values* values, std::string* why, bool* damaged) {
  auto fail = [&](const std::string& reason) {
    *why = reason;
    *damaged = db_ && IsDamage(sqlite3_extended_errcode(db_));
    return false;
  };
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return fail(DbError());
  // Waits up to 2000 ms for another connection's lock before reporting busy.
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_extended_result_codes(db_, 1);

  // journal_mode answers with the mode in force; anything but wal means the file could not switch.
  {
    Statement q;
    if (!Prepare("PRAGMA journal_mode=WAL", &q.stmt) || sqlite3_step(q.stmt) != SQLITE_ROW) return fail(DbError());
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
    if (!mode || std::string_view(mode) != "wal") return fail("cannot switch to WAL journal");
  }
  // FULL: a write that returned true survives a power cut, not only a killed process.
  if (!Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)"))
    return fail(DbError());
  if (!Prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert_) ||
      !Prepare("DELETE FROM prefs WHERE key = ?1", &erase_) || !Prepare("DELETE FROM prefs", &eraseAll_))
    return fail(DbError());
  return Load(values, why, damaged);
}

// Reads every row; a row that does not hold a well-formed typed value is logged and left in the file.
bool StoreFile::Load(Values* values, std::string* why, bool* damaged) {
  Statement q;
  if (!Prepare("SELECT key, type, value FROM prefs", &q.stmt)) {
    *why = DbError();
    *damaged = IsDamage(sqlite3_extended_errcode(db_));
    if (!*damaged) LogError("Cannot read stored values: " + *why);
    return !*damaged;
  }
  int rc;
  while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(q.stmt, 0) != SQLITE_TEXT) {
      LogError("Skipped a stored value without a text key");
      continue;
    }
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
    // The byte count is used instead of the terminator, so keys with embedded zero bytes come back
    // whole.
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(q.stmt, 0)));
    const int valueType = sqlite3_column_type(q.stmt, 2);
    // Column types are checked because SQLite lets a column hold a value of another type than
    // declared. -1 marks a type that is not an integer and matches no code.
    const sqlite3_int64 type =
        sqlite3_column_type(q.stmt, 1) == SQLITE_INTEGER ? sqlite3_column_int64(q.stmt, 1) : -1;
    std::optional<StoredValue> v;
    if (type == kInt) {
      // Read as 64 bits first, so a value outside the int32_t range is rejected rather than
      // truncated.
      const sqlite3_int64 i = sqlite3_column_int64(q.stmt, 2);
      if (valueType == SQLITE_INTEGER && i >= std::numeric_limits<int32_t>::min() &&
          i <= std::numeric_limits<int32_t>::max())
        v = StoredValue(static_cast<int32_t>(i));
    } else if (type == kFloat) {
      // A real beyond the float range is no value we wrote; infinities are.
      const double d = sqlite3_column_double(q.stmt, 2);
      if ((valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) && (std::isinf(d) || std::fabs(d) <= FLT_MAX))
        v = StoredValue(static_cast<float>(d));
      // NaN is kept as text: SQLite would turn a NaN real into NULL.
      else if (valueType == SQLITE_TEXT &&
               std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2))) == "NaN")
        v = StoredValue(std::numeric_limits<float>::quiet_NaN());
    } else if (type == kString) {
      if (valueType == SQLITE_TEXT) {
        const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
        v = StoredValue(std::string(s, static_cast<size_t>(sqlite3_column_bytes(q.stmt, 2))));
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
    values->insert_or_assign(std::move(key), std::move(*v));
  }
  if (rc == SQLITE_DONE) return true;
  *why = DbError();
  *damaged = IsDamage(rc);
  // A read error that is not damage still returns true: the store opens with the rows read up to
  // that point.
  if (!*damaged) LogError("Stopped reading stored values: " + *why);
  return !*damaged;
}

bool StoreFile::Bind(sqlite3_stmt* s, const StoredValue& v) {
  sqlite3_bind_int(s, 2, static_cast<int>(v.index()) + 1);
  if (const auto* i = std::get_if<int32_t>(&v)) return sqlite3_bind_int(s, 3, *i) == SQLITE_OK;
  if (const auto* f = std::get_if<float>(&v)) {
    if (std::isnan(*f)) return sqlite3_bind_text(s, 3, "NaN", -1, SQLITE_STATIC) == SQLITE_OK;
    return sqlite3_bind_double(s, 3, static_cast<double>(*f)) == SQLITE_OK;
  }
  const std::string& str = std::get<std::string>(v);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the text; the literal above can be bound
  // SQLITE_STATIC since it outlives the statement.
  return sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool StoreFile::Step(sqlite3_stmt* s) {
  // The result is taken before the reset; resetting and clearing lets the same prepared statement
  // serve the next row without old bindings.
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

bool StoreFile::Write(const Batch& batch, std::string* why) {
  if (batch.empty()) return true;
  // IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not
  // halfway through the batch.
  if (!Exec("BEGIN IMMEDIATE")) {
    *why = DbError();
    return false;
  }
  // The clear must run before the rows, which were set after it; the other order would delete
  // them.
  bool ok = !batch.clearAll || Step(eraseAll_);
  for (auto it = batch.rows.begin(); ok && it != batch.rows.end(); ++it) {
    const auto& [key, row] = *it;
    sqlite3_stmt* s = row ? upsert_ : erase_;
    if (sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
        (row && !Bind(s, *row))) {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      ok = false;
      break;
    }
    ok = Step(s);
  }
  if (ok && Exec("COMMIT")) return true;
  *why = DbError();
  // *why is filled before this, because ROLLBACK replaces the connection's error message. A failed
  // COMMIT ends up here too.
  Exec("ROLLBACK");
  return false;
}

}  // namespace engine::store
