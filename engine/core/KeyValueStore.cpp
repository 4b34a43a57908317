/*
 * Serves typed settings from a map in memory and passes only the changed keys on to the file. Set
 * and DeleteKey mark keys as dirty, TakeChanges turns those marks into a batch, and Commit or Save
 * gives the batch to the writer. OpenFile has to load the map before the writer takes over the
 * file. PlayerPrefs forwards to a single current store, which is created in memory on first use if
 * none was installed.
 */
#include "engine/core/KeyValueStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/StoreFile.h"
#include "engine/core/StoreWriter.h"

namespace engine {
namespace {

using store::StoredValue;

void LogError(const std::string& what) { Debug::LogError("[PlayerPrefs] " + what); }

}  // namespace

struct KeyValueStore::Impl {
  store::Values values;
  std::set<std::string, std::less<>> dirty;  // written or deleted since the last hand-over to the file
  bool clearAll = false;                     // DeleteAll since the last hand-over
  bool failWrites = false;
  std::string path;
  std::unique_ptr<store::StoreWriter> writer;  // none for an in-memory store

  // Refuses before touching the map, so a failed write leaves the old value readable. A successful
  // one may also change the key's type: after SetInt then SetString on one key, GetInt returns its
  // default.
  bool Set(std::string_view key, StoredValue v) {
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

  // Gives null both for a missing key and for a value of another type, so the getters treat the
  // two alike. The pointer leads into the map and must not be kept across a change to that key.
  template <class T>
  const T* Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }

  // Empties the pending state into a batch of copies, so later edits can't alter what was handed
  // over. An empty optional stands for a deletion: setting "a" to 1 and deleting an existing "b"
  // gives a = 1 and b = nullopt. After DeleteAll and a new Set, the batch has both clearAll and
  // the new row, so the clear has to be applied before the rows.
  store::Batch TakeChanges() {
    store::Batch b;
    b.clearAll = std::exchange(clearAll, false);
    for (const std::string& key : dirty) {
      // The value is read now, not when it was set, so writing 1, 2 and 3 to one key yields a
      // single row holding 3.
      auto it = values.find(key);
      b.rows.emplace(key, it == values.end() ? std::nullopt : std::optional<StoredValue>(it->second));
    }
    dirty.clear();
    return b;
  }

  void ReportWriterErrors() {
    if (!writer) return;
    for (const std::string& e : writer->TakeErrors()) LogError(e);
  }

  void Commit() {
    // Leaves the dirty marks in place, so these changes go out with a later commit once writes are
    // switched on again.
    if (failWrites) return;
    // Comes before the check for changes, so that errors from earlier background writes are logged
    // even when this call has nothing to submit.
    ReportWriterErrors();
    if (!clearAll && dirty.empty()) return;
    // Taken even without a writer, which keeps the dirty set of an in-memory store from growing.
    store::Batch b = TakeChanges();
    if (writer) writer->Submit(std::move(b));
  }

  bool Save() {
    if (failWrites) {
      LogError("Save failed: writes are switched off");
      return false;
    }
    store::Batch b = TakeChanges();
    if (!writer) return true;
    // Unlike Commit, this goes to the writer even when the batch is empty.
    const bool ok = writer->Flush(std::move(b));
    ReportWriterErrors();
    return ok;
  }
};

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
  // Plain new, since make_unique can't reach the private constructor.
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::make_unique<Impl>()));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<KeyValueStore> {
    LogError("Cannot open \"" + path + "\": " + why);
    if (error) *error = why;
    return nullptr;
  };
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, and there is then no directory to create.
  if (!parent.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec) return fail("cannot create directory " + parent.string() + ": " + ec.message());
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  std::string why;
  // Values loaded here are not marked dirty, so opening a store doesn't cause them to be written
  // back.
  auto file = store::StoreFile::Open(path, &impl->values, &why);
  if (!file) return fail(why);
  impl->writer = std::make_unique<store::StoreWriter>(std::move(file));
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::string KeyValueStore::DefaultPath() {
  const std::string tail = "crashgame/prefs.sqlite";
  // Relative values are invalid for XDG variables and are ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return (std::filesystem::path(xdg) / tail).string();
  std::string home;
  // HOME wins over the password database. If neither gives a directory, home stays empty and the
  // result is relative to the working directory.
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
  // Deleting an absent key leaves no mark, so it causes no write.
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  impl_->dirty.emplace(key);
}

void KeyValueStore::DeleteAll() {
  impl_->values.clear();
  // The clear covers all earlier changes, so their marks can go. Keys set afterwards are marked
  // afresh and survive it.
  impl_->dirty.clear();
  impl_->clearAll = true;
}

bool KeyValueStore::Save() { return impl_->Save(); }
void KeyValueStore::CommitInBackground() { impl_->Commit(); }
void KeyValueStore::SetFailWrites(bool fail) { impl_->failWrites = fail; }
const std::string& KeyValueStore::path() const { return impl_->path; }

namespace {
std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}
}  // namespace

void PlayerPrefs::Use(std::unique_ptr<KeyValueStore> store) {
  // Replacing the store destroys the previous one, so a reference obtained earlier from Store()
  // must not be used after this.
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
void PlayerPrefs::CommitInBackground() { Store().CommitInBackground(); }

}  // namespace engine
