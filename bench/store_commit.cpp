// What a frame that stored a value waits for: handing the change to the store's writer thread, against
// writing it to the SQLite file itself before the frame goes on.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/KeyValueStore.h"

namespace {

using engine::PlayerPrefs;

std::string TempStore(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("crashgame_bench_commit_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / name);
  return (dir / name).string();
}

void DropFileStore() {
  PlayerPrefs::Use(nullptr);
  std::filesystem::remove_all(std::filesystem::path(TempStore("x")).parent_path());
}

void BM_FrameHandsChangesToTheWriter(benchmark::State& state) {
  PlayerPrefs::Use(engine::KeyValueStore::OpenFile(TempStore("async.sqlite")));
  int32_t n = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("best", ++n);
    PlayerPrefs::SetFloat("money", static_cast<float>(n));
    PlayerPrefs::CommitInBackground();
  }
  PlayerPrefs::Save();
  DropFileStore();
}
BENCHMARK(BM_FrameHandsChangesToTheWriter)->Unit(benchmark::kMicrosecond);

void BM_FrameWritesTheFileItself(benchmark::State& state) {
  PlayerPrefs::Use(engine::KeyValueStore::OpenFile(TempStore("sync.sqlite")));
  int32_t n = 0;
  for (auto _ : state) {
    PlayerPrefs::SetInt("best", ++n);
    PlayerPrefs::SetFloat("money", static_cast<float>(n));
    PlayerPrefs::Save();
  }
  DropFileStore();
}
BENCHMARK(BM_FrameWritesTheFileItself)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
