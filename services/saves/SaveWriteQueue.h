#pragma once
// Writes the saves that were taken: each document is packed on the serial worker,
// and the packed saves are written on the main thread one at a time in the order
// they were taken, so a save is never replaced by an older one.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/reflect/Json.h"
#include "services/saves/ISaveIoWriter.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveSignals.h"

namespace mg {

class SaveWriteQueue {
 public:
  /// Runs a job off the main thread, jobs one at a time in order.
  using WorkerPost = std::function<void(std::function<void()>)>;
  /// Runs a job on the main thread (from any thread).
  using MainPost = std::function<void(std::function<void()>)>;

  /// `worker` and `main` may be empty: packing then runs inside Enqueue and writing needs Pump().
  SaveWriteQueue(std::shared_ptr<const ISavePacker> packer, std::shared_ptr<ISaveIoWriter> writer,
                 WorkerPost worker = {}, MainPost main = {});
  ~SaveWriteQueue();
  SaveWriteQueue(const SaveWriteQueue&) = delete;
  SaveWriteQueue& operator=(const SaveWriteQueue&) = delete;

  /// Queues a taken save (main thread). Its transaction completes once the write ended, with an error
  /// when packing or writing failed.
  void Enqueue(Json document, std::shared_ptr<Transaction> transaction, std::string key = {});
  /// Writes every save whose packing has ended and whose predecessors are written (main thread).
  void Pump();
  /// Waits for every queued save to be packed, then writes them all (main thread; at quit and
  /// before the save is read again).
  void Drain();

  /// Saves taken and not yet written.
  std::size_t Pending() const;
  /// Saves written successfully so far.
  std::uint64_t WrittenCount() const;

 private:
  struct Slot {
    std::uint64_t sequence = 0;
    bool packed = false;
    std::optional<SaveBytes> bytes;
    std::string error;
    std::shared_ptr<Transaction> transaction;
    std::string key;
  };
  struct State {
    std::mutex mutex;
    std::condition_variable packedSignal;
    std::deque<Slot> slots;
  };

  std::shared_ptr<const ISavePacker> packer_;
  std::shared_ptr<ISaveIoWriter> writer_;
  WorkerPost worker_;
  MainPost main_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::uint64_t nextSequence_ = 1;
  std::uint64_t written_ = 0;
  bool pumping_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // main-thread posts check it
  std::mutex writeMutex_;
};

}  // namespace mg
