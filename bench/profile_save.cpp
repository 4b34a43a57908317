// One profile save (record to object graph, scramble, Base64, store write and commit) against a
// bare store write and commit of text of the same length, both on an SQLite file store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/KeyValueStore.h"
#include "engine/services/RecordCodec.h"
#include "game/profile/oddscripts/GameData.h"

namespace {

using engine::PlayerPrefs;

std::string TempStore(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("crashgame_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

void UseFileStore(const char* name) {
  std::string path = TempStore(name);
  std::filesystem::remove(path);
  PlayerPrefs::Use(engine::KeyValueStore::OpenFile(path));
}

void DropFileStore() {
  PlayerPrefs::Use(nullptr);
  std::filesystem::remove_all(std::filesystem::path(TempStore("x")).parent_path());
}

void BM_ProfileSave(benchmark::State& state) {
  UseFileStore("profile.sqlite");
  GameData::savedValues = SavedValues();  // 31 cars
  float money = 0;
  for (auto _ : state) {
    GameData::SetMoney(money += 1);  // a new record each time
    benchmark::DoNotOptimize(GameData::Save(false));
    PlayerPrefs::Save();
  }
  state.SetLabel(std::to_string(PlayerPrefs::GetString("SavedValues").size()) + " chars");
  DropFileStore();
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

void BM_BareStoreWrite(benchmark::State& state) {
  UseFileStore("bare.sqlite");
  GameData::savedValues = SavedValues();
  GameData::Save(false);
  std::string a = PlayerPrefs::GetString("SavedValues");
  std::string b = a;
  b[0] = b[0] == 'A' ? 'B' : 'A';  // same length, different text
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerPrefs::SetString("SavedValues", (flip = !flip) ? a : b));
    PlayerPrefs::Save();
  }
  state.SetLabel(std::to_string(a.size()) + " chars");
  DropFileStore();
}
BENCHMARK(BM_BareStoreWrite)->Unit(benchmark::kMicrosecond);

// The encoding alone, without the store.
void BM_ProfileEncodeOnly(benchmark::State& state) {
  SavedValues record;
  for (auto _ : state) benchmark::DoNotOptimize(engine::EncodeRecord(record.ToRecord()));
}
BENCHMARK(BM_ProfileEncodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
