#pragma once
// Writes the store's batches to its file on a thread of its own, so a frame never waits for the disk.
// Batches handed over while one is being written are merged into the next; a batch that fails is kept
// (under newer changes) for the next attempt. Internal to the store; the main thread is its only caller.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/StoreFile.h"

namespace engine::store {

class StoreWriter {
 public:
  explicit StoreWriter(std::unique_ptr<StoreFile> file);
  // Writes what was handed over and stops.
  ~StoreWriter();

  // Hands the batch over and returns at once.
  void Submit(Batch batch);
  // Hands the batch over and waits until everything handed over so far is written; false when a
  // write failed (the failed changes stay queued).
  bool Flush(Batch batch);
  // Failures of the writer thread since the last call, for the caller to log on its own thread.
  std::vector<std::string> TakeErrors();

 private:
  void Run();

  std::unique_ptr<StoreFile> file_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  Batch queued_;
  uint64_t submitted_ = 0, handled_ = 0;
  bool lastOk_ = true;
  bool stop_ = false;
  std::vector<std::string> errors_;
  std::thread thread_;
};

}  // namespace engine::store
