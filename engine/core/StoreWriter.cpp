/*
 * Passes batches from the caller to a writer thread through one merged queue guarded by mutex_.
 * submitted_ counts hand-overs and handled_ the last one attempted; the thread sleeps while they
 * match, and Flush waits until handled_ reaches its own number.
 */
#include "engine/core/StoreWriter.h"

namespace engine::store {

// thread_ is declared last, so the other members are initialised before Run starts using them.
StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file) : file_(std::move(file)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::Submit(Batch batch) {
  {
    std::lock_guard lock(mutex_);
    queued_.Absorb(std::move(batch));
    ++submitted_;
  }
  wake_.notify_one();
}

bool StoreWriter::Flush(Batch batch) {
  std::unique_lock lock(mutex_);
  queued_.Absorb(std::move(batch));
  const uint64_t mine = ++submitted_;
  wake_.notify_one();
  done_.wait(lock, [&] { return handled_ >= mine; });
  return lastOk_;
}

std::vector<std::string> StoreWriter::TakeErrors() {
  std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A failed batch waits for the next hand-over instead of being retried in a loop.
    wake_.wait(lock, [&] { return stop_ || submitted_ > handled_; });
    if (submitted_ == handled_ && stop_) return;
    const uint64_t upTo = submitted_;
    Batch batch = std::exchange(queued_, {});
    // The disk write runs unlocked so that Submit is not held up by it.
    lock.unlock();
    std::string why;
    const bool ok = file_->Write(batch, &why);
    lock.lock();
    if (!ok) {
      // Changes made meanwhile are newer and win over the failed ones.
      batch.Absorb(std::exchange(queued_, {}));
      queued_ = std::move(batch);
      errors_.push_back("Save failed: " + why);
    }
    lastOk_ = ok;
    handled_ = upTo;
    done_.notify_all();
    // When stopping, a failed batch is not tried again, so the destructor's join can finish.
    if (stop_ && (submitted_ == handled_ || !ok)) return;
  }
}

}  // namespace engine::store
