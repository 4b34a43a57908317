/*
 * Tests the SQLite-backed key-value store and the PlayerPrefs facade over it. Writes change memory
 * first and reach the file on Save, or after a stepped frame when the store is installed in the
 * facade, so tests close the store or open a second one to see what landed. Some fork a child that
 * exits or is killed at work and read its file from the parent. Others write rows or bytes
 * straight into the file and check what loads, what is logged and what is kept.
 */
#include "engine/core/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "tests/support/TempDir.h"

using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

namespace {

std::unique_ptr<KeyValueStore> Open(const std::string& path) {
  std::string error;
  auto store = KeyValueStore::OpenFile(path, &error);
  // Puts the store's own reason in the test output; the null still goes back to the caller.
  EXPECT_NE(store, nullptr) << error;
  return store;
}

std::string CounterKey(int k) { return std::string("k").append(std::to_string(k)); }

// Runs SQL straight on the file, as a damaged or hand-edited file would look.
void RawSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  // sqlite3_free does nothing on null, so the case without an error needs no check.
  sqlite3_free(err);
  sqlite3_close(db);
}

TEST(KeyValueStore, TypedValuesAndDefaults) {
  auto s = KeyValueStore::InMemory();
  EXPECT_TRUE(s->SetInt("money", 42));
  EXPECT_TRUE(s->SetFloat("exp", 1.5f));
  EXPECT_TRUE(s->SetString("name", "Bob"));
  EXPECT_EQ(s->GetInt("money"), 42);
  EXPECT_EQ(s->GetFloat("exp"), 1.5f);
  EXPECT_EQ(s->GetString("name"), "Bob");
  // A value read as another type gives the default.
  EXPECT_EQ(s->GetFloat("money", -1.f), -1.f);
  EXPECT_EQ(s->GetInt("exp", 7), 7);
  EXPECT_EQ(s->GetString("money", "none"), "none");
  EXPECT_EQ(s->GetInt("absent", 3), 3);
  // Overwriting with another type changes the type.
  EXPECT_TRUE(s->SetString("money", "lots"));
  EXPECT_EQ(s->GetInt("money", -5), -5);
  EXPECT_TRUE(s->HasKey("money"));
  s->DeleteKey("money");
  EXPECT_FALSE(s->HasKey("money"));
  s->DeleteAll();
  EXPECT_FALSE(s->HasKey("exp"));
  EXPECT_FALSE(s->HasKey("name"));
  EXPECT_TRUE(s->Save());
}

TEST(KeyValueStore, ReopenAfterSaveRestoresEveryKindOfValue) {
  crash_test::TempDir dir;
  const std::string path = dir.File("sub/dir/prefs.sqlite");  // directories are created
  // The quotes and SQL text would break or change a statement that had the string pasted into it,
  // and the bytes above 0x7F must come back unchanged.
  const std::string tricky = "it's \"quoted\"; DROP TABLE prefs; -- \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x9A\x97";
  {
    auto s = Open(path);
    ASSERT_TRUE(s);
    s->SetInt("int_max", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // one int literal.
    s->SetInt("int_min", -2147483647 - 1);
    s->SetFloat("float", 0.1f);
    // SQLite turns a NaN bound as a double into NULL, so a NaN does not survive as a plain real
    // value.
    s->SetFloat("nan", std::nanf(""));
    s->SetString(tricky, tricky);  // keys are outside input too
    s->SetString("empty", "");
    // The length is given because building the string from the literal alone would stop at the
    // zero byte and keep just "a".
    s->SetString("nul", std::string("a\0b", 3));
    s->SetInt("gone", 1);
    ASSERT_TRUE(s->Save());
    // The key is already in the file, so this second save has to remove a stored row, not merely
    // leave out a new one.
    s->DeleteKey("gone");
    ASSERT_TRUE(s->Save());
  }
  auto s = Open(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetInt("int_max"), 2147483647);
  EXPECT_EQ(s->GetInt("int_min"), -2147483647 - 1);
  EXPECT_EQ(s->GetFloat("float"), 0.1f);
  EXPECT_TRUE(std::isnan(s->GetFloat("nan")));
  EXPECT_EQ(s->GetString(tricky), tricky);
  EXPECT_TRUE(s->HasKey("empty"));
  EXPECT_EQ(s->GetString("nul"), std::string("a\0b", 3));
  EXPECT_FALSE(s->HasKey("gone"));
  // The type is stored with the value: an int is still not readable as a float after a reopen.
  EXPECT_EQ(s->GetFloat("int_max", -1.f), -1.f);
}

TEST(KeyValueStore, UnsavedWritesAreNotOnDisk) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  {
    auto s = Open(path);
    s->SetInt("a", 1);
    ASSERT_TRUE(s->Save());
    // From here on nothing is saved, and closing the store at the end of the block must not save
    // it either. The file keeps a = 1 in spite of the overwrite, the DeleteAll and the new key.
    s->SetInt("a", 2);
    s->DeleteAll();
    s->SetInt("b", 3);
  }
  auto s = Open(path);
  EXPECT_EQ(s->GetInt("a"), 1);
  EXPECT_FALSE(s->HasKey("b"));
  s->DeleteAll();
  ASSERT_TRUE(s->Save());
  // `s` is still open, so this second store sees only what the first has committed to the file.
  EXPECT_FALSE(Open(path)->HasKey("a"));
}

TEST(KeyValueStore, ProcessEndingWithoutSaveKeepsTheLastSave) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  // A child process is the way to end a run without cleanup while the test lives on to look at the
  // file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto s = KeyValueStore::OpenFile(path);
    // The child reports by exit code, since an assertion failing in its copy of the test would not
    // reach the parent: 2 means the open failed, 3 the save.
    if (!s) _exit(2);
    s->SetInt("coins", 100);
    s->SetString("car", "red");
    if (!s->Save()) _exit(3);
    s->SetInt("coins", 999);
    s->SetInt("extra", 1);
    s->DeleteKey("car");
    _exit(0);  // no save, no destructors
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto s = Open(path);
  EXPECT_EQ(s->GetInt("coins"), 100);
  EXPECT_EQ(s->GetString("car"), "red");
  EXPECT_FALSE(s->HasKey("extra"));
}

TEST(KeyValueStore, KillDuringSavesLeavesAWholeSave) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  // The pipe tells the parent when the child has made enough saves to be worth killing.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto s = KeyValueStore::OpenFile(path);
    if (!s) _exit(2);
    // The loop has no end of its own; the child leaves by an `_exit` on failure or by the parent's
    // kill.
    for (int i = 1;; ++i) {
      // Both keys move together in one save; a torn save would show them apart.
      for (int k = 0; k < 20; ++k) s->SetInt(CounterKey(k), i);
      if (!s->Save()) _exit(3);
      // The byte goes out only after the fifth Save has returned, which is what lets the parent
      // expect a value of at least 5.
      if (i == 5 && write(ready[1], "x", 1) != 1) _exit(4);
    }
  }
  // With the parent's write end closed, a child that dies early makes the read below return 0
  // instead of waiting for ever.
  close(ready[1]);
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  // The child goes on saving for these 20 ms, so the kill falls at an arbitrary point, possibly in
  // the middle of a save.
  usleep(20000);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself: " << WEXITSTATUS(status);
  auto s = Open(path);
  ASSERT_TRUE(s);
  const int saved = s->GetInt("k0");
  EXPECT_GE(saved, 5);
  // If k0 came back as 37, the other 19 keys must be 37 too; a mix of 36 and 37 would mean half a
  // save was kept.
  for (int k = 1; k < 20; ++k) EXPECT_EQ(s->GetInt(CounterKey(k)), saved) << k;
}

TEST(KeyValueStore, FramesCommitWhatTheyStoredWithoutASave) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  PlayerPrefs::Use(Open(path));
  PlayerPrefs::SetInt("best", 42);
  engine::Loop::StepFrame(1.f / 60);
  // The writer thread lands it shortly; a second connection sees it without any Save.
  bool seen = false;
  // Up to 500 tries with 10 ms between them give the writer about five seconds, and the loop stops
  // as soon as the value is there.
  for (int i = 0; i < 500 && !seen; ++i) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    // A query that fails or finds no row counts as not written yet and is tried again.
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key='best'", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
      seen = sqlite3_column_int(q, 0) == 42;
    sqlite3_finalize(q);
    sqlite3_close(db);
    if (!seen) usleep(10000);
  }
  EXPECT_TRUE(seen);
  // The facade's store is shared by the whole process, so the file store is taken out before the
  // next test.
  PlayerPrefs::Use(nullptr);
  engine::Loop::Reset();
}

TEST(KeyValueStore, KilledGameLosesAtMostTheLastSecondAndNeverAFinishedLevel) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  int frames[2];
  ASSERT_EQ(pipe(frames), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(frames[0]);
    auto s = KeyValueStore::OpenFile(path);
    if (!s) _exit(2);
    PlayerPrefs::Use(std::move(s));
    // A game at 60 frames a second storing every frame; the level ends at frame 30.
    for (int32_t f = 1;; ++f) {
      PlayerPrefs::SetInt("frame", f);
      if (f == 30) PlayerPrefs::SetFloat("best", 123.5f);
      engine::Loop::StepFrame(1.f / 60);
      // The frame number is sent after the step, so the parent counts only frames that have
      // finished. The four bytes are far below the size up to which a pipe write is atomic, so the
      // parent never gets part of a number.
      if (write(frames[1], &f, sizeof f) != sizeof f) _exit(4);
      // Sleeping 16 ms makes the frames pass at about their real rate; without it 60 frames would
      // take far less than a second and the bound below would mean little.
      usleep(16000);
    }
  }
  close(frames[1]);
  int32_t last = 0;
  // Waits for frame 120, about two seconds in and 90 frames after the level's result was stored.
  while (last < 120 && read(frames[0], &last, sizeof last) == sizeof last) {
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself: " << WEXITSTATUS(status);
  // Takes in the frames reported between the last read and the kill, so `last` is the newest one.
  // It ends because the child is dead and the parent closed its own write end, which leaves no
  // writer.
  for (int32_t f; read(frames[0], &f, sizeof f) == sizeof f;) last = f;
  close(frames[0]);
  auto s = Open(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetFloat("best"), 123.5f);
  // If the last reported frame was 125, the file must hold frame 65 or later.
  EXPECT_GE(s->GetInt("frame"), last - 60) << "more than a second of frames lost";
}

TEST(KeyValueStore, FailingWritesReturnFalseLogAndChangeNothing) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  auto s = Open(path);
  s->SetInt("a", 1);
  ASSERT_TRUE(s->Save());
  // Leaves three values to tell apart: 1 in the file, 2 accepted in memory but unsaved, and 3,
  // which is about to be refused.
  s->SetInt("a", 2);
  s->SetFailWrites(true);
  LogCapture cap;
  EXPECT_FALSE(s->SetInt("a", 3));
  EXPECT_FALSE(s->SetFloat("f", 1.f));
  EXPECT_FALSE(s->SetString("s", "x"));
  EXPECT_FALSE(s->Save());
  // One error for each refused call: three setters and the Save.
  EXPECT_EQ(cap.Count(LogType::Error), 4);
  for (const auto& e : cap.entries()) EXPECT_EQ(e.message.rfind("[PlayerPrefs] ", 0), 0u) << e.message;
  EXPECT_EQ(s->GetInt("a"), 2);  // memory keeps the last accepted write
  EXPECT_FALSE(s->HasKey("f"));
  EXPECT_FALSE(s->HasKey("s"));
  EXPECT_EQ(Open(path)->GetInt("a"), 1);
  // Once writes work again, the held write is saved.
  s->SetFailWrites(false);
  EXPECT_TRUE(s->Save());
  EXPECT_EQ(Open(path)->GetInt("a"), 2);
}

TEST(KeyValueStore, BadStoredRowsAreLoggedAndSkippedAndKept) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  {
    auto s = Open(path);
    s->SetInt("good", 5);
    ASSERT_TRUE(s->Save());
  }
  // The columns are key, type and value, with type 1 for int, 2 for float and 3 for string. Each
  // row breaks one rule: an unknown type, text in an int, an int above 2147483647, a NULL float, a
  // blob as a string, and a NULL key.
  RawSql(path,
         "INSERT INTO prefs VALUES('odd_type', 9, 1);"
         "INSERT INTO prefs VALUES('int_as_text', 1, 'abc');"
         "INSERT INTO prefs VALUES('too_big', 1, 5000000000);"
         "INSERT INTO prefs VALUES('float_null', 2, NULL);"
         "INSERT INTO prefs VALUES('str_blob', 3, x'0102');"
         "INSERT INTO prefs VALUES(NULL, 1, 1);");
  LogCapture cap;
  auto s = Open(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetInt("good"), 5);
  for (const char* k : {"odd_type", "int_as_text", "too_big", "float_null", "str_blob"}) {
    EXPECT_FALSE(s->HasKey(k)) << k;
    EXPECT_TRUE(cap.Contains(std::string("\"") + k + "\"")) << k;
  }
  EXPECT_TRUE(cap.Contains("[PlayerPrefs] Skipped stored value \"odd_type\": unknown type 9"));
  // The five named rows and the one with the NULL key, which the loop above cannot look up by
  // name.
  EXPECT_EQ(cap.Count(LogType::Error), 6);
  // Saving other keys leaves the unreadable rows where they are.
  s->SetInt("new", 1);
  ASSERT_TRUE(s->Save());
  s.reset();
  cap.Clear();
  Open(path);
  // The same six complaints on a second open show that the rows are still in the file.
  EXPECT_EQ(cap.Count(LogType::Error), 6);
}

std::string ReadFile(const std::string& path) {
  std::stringstream back;
  // A file that is empty or cannot be opened gives an empty string.
  back << std::ifstream(path, std::ios::binary).rdbuf();
  return back.str();
}

// Files in `dir` whose name starts with `prefix`, other than `except`.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // Matches only at position 0. The test's prefix ends in "damaged-", so the live store and
    // SQLite's side files beside it are not counted.
    if (name.rfind(prefix, 0) == 0) out.push_back(e.path().string());
  }
  return out;
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
    bool salvages;  // rows read before the damage are carried over
  };
  const std::vector<Case> cases = {
      {"no database at all", [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(4096, 'z'); },
       false},
      {"pages overwritten in the middle",
       [](const std::string& path) {
         {
           auto s = Open(path);
           // 400 values of 300 letters make at least 120,000 bytes, so the file reaches well past
           // the stretch overwritten below.
           for (int i = 0; i < 400; ++i) s->SetString(CounterKey(i), std::string(300, char('a' + i % 26)));
           ASSERT_TRUE(s->Save());
         }
         // Moves what is still in the write-ahead log into the main file and empties the log;
         // otherwise the good pages could be read from the log and hide the damage.
         RawSql(path, "PRAGMA wal_checkpoint(TRUNCATE);");
         std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
         // Bytes 40960 to 49151 are overwritten in place. The start of the file stays whole, so it
         // still opens as a database and some rows can be read.
         f.seekp(40 * 1024);
         f << std::string(8192, '\x5a');
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    crash_test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    c.damage(path);
    // Read before the open, which moves the file away and puts a new one at the same path.
    const std::string damaged = ReadFile(path);
    LogCapture cap;
    auto s = Open(path);
    ASSERT_TRUE(s);
    const auto aside = FilesStartingWith(dir.File(""), "prefs.sqlite.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);  // kept as it was
    EXPECT_EQ(cap.Count(LogType::Error), 1);
    EXPECT_TRUE(cap.Contains("[PlayerPrefs] The store \"" + path + "\" is damaged"));
    EXPECT_TRUE(cap.Contains("it is kept as \"" + aside[0] + "\""));
    // k0 was the first row stored and stands for those read before the damage; the file that was
    // no database has nothing to carry over.
    EXPECT_EQ(s->HasKey("k0"), c.salvages);
    s->SetInt("after", 7);
    ASSERT_TRUE(s->Save());
    s.reset();
    EXPECT_EQ(Open(path)->GetInt("after"), 7);
  }
}

TEST(KeyValueStore, RealsOutsideTheFloatRangeAreRefused) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  // Creates the file and its table, so that the raw inserts have somewhere to go.
  Open(path)->Save();
  // 1e300 fits SQLite's double but not a float, and C++ leaves that conversion undefined, so it
  // has to be refused before the cast. The largest float is still accepted. 9e999 is too big even
  // for a double and becomes infinity, which a float can hold.
  RawSql(path,
         "INSERT INTO prefs VALUES('huge', 2, 1e300);"
         "INSERT INTO prefs VALUES('tiny', 2, -1e300);"
         "INSERT INTO prefs VALUES('max', 2, 3.4028234663852886e38);"
         "INSERT INTO prefs VALUES('inf', 2, 9e999);");
  LogCapture cap;
  auto s = Open(path);
  EXPECT_FALSE(s->HasKey("huge"));
  EXPECT_FALSE(s->HasKey("tiny"));
  EXPECT_TRUE(cap.Contains("[PlayerPrefs] Skipped stored value \"huge\": corrupt value for type 2"));
  EXPECT_EQ(s->GetFloat("max"), std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isinf(s->GetFloat("inf")));
}

TEST(KeyValueStore, DefaultPathFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied because the setenv calls below may invalidate the pointers getenv returned.
  const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/tester", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(KeyValueStore::DefaultPath(), "/data/xdg/crashgame/prefs.sqlite");
  // The XDG rules tell programs to ignore a relative path, so the result is the same as with the
  // variable unset.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(KeyValueStore::DefaultPath(), "/home/tester/.local/share/crashgame/prefs.sqlite");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(KeyValueStore::DefaultPath(), "/home/tester/.local/share/crashgame/prefs.sqlite");
  if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(PlayerPrefs, FacadeUsesTheInstalledStore) {
  crash_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  PlayerPrefs::Use(Open(path));
  EXPECT_TRUE(PlayerPrefs::SetInt("stars", 3));
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Use(nullptr);  // back to a fresh in-memory store
  EXPECT_FALSE(PlayerPrefs::HasKey("stars"));
  // An in-memory store has an empty path, which shows that the facade has let go of the file.
  EXPECT_TRUE(PlayerPrefs::Store().path().empty());
  PlayerPrefs::Use(Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
  PlayerPrefs::Use(nullptr);
}

}  // namespace
