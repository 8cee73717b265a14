#include "services/saves/SaveWriteQueue.h"

#include "platform/log/Log.h"
#include "services/saves/ISaveIoWriter.h"

namespace mg {

SaveWriteQueue::SaveWriteQueue(std::shared_ptr<const ISavePacker> packer, std::shared_ptr<ISaveIoWriter> writer,
                               WorkerPost worker, MainPost main)
    : packer_(std::move(packer)), writer_(std::move(writer)), worker_(std::move(worker)), main_(std::move(main)) {}

SaveWriteQueue::~SaveWriteQueue() = default;

void SaveWriteQueue::Enqueue(Json document, std::shared_ptr<Transaction> transaction, std::string key) {
  const std::uint64_t sequence = nextSequence_++;
  {
    std::lock_guard lock(state_->mutex);
    Slot slot;
    slot.sequence = sequence;
    slot.transaction = std::move(transaction);
    slot.key = std::move(key);
    state_->slots.push_back(std::move(slot));
  }
  auto pack = [state = state_, packer = packer_, sequence, document = std::move(document), main = main_,
               alive = std::weak_ptr<char>(alive_), this]() mutable {
    std::optional<SaveBytes> bytes;
    std::string error;
    try {
      bytes = packer->Pack(document);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    {
      std::lock_guard lock(state->mutex);
      for (Slot& slot : state->slots) {
        if (slot.sequence != sequence) continue;
        slot.packed = true;
        slot.bytes = std::move(bytes);
        slot.error = std::move(error);
      }
    }
    state->packedSignal.notify_all();
    if (main)
      main([alive, this] {
        if (!alive.expired()) Pump();
      });
  };
  if (worker_)
    worker_(std::move(pack));
  else
    pack();
}

void SaveWriteQueue::Pump() {
  if (pumping_) return;
  pumping_ = true;
  for (;;) {
    Slot slot;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->slots.empty() || !state_->slots.front().packed) break;
      slot = std::move(state_->slots.front());
      state_->slots.pop_front();
    }
    bool ok = false;
    if (slot.bytes) {
      std::lock_guard lock(writeMutex_);
      ok = writer_->Write(slot.key, *slot.bytes);
      if (ok) ++written_;
    } else {
      LogErrorF("The save could not be packed and is not written: {}", slot.error);
    }
    if (slot.transaction && !slot.transaction->IsCompleted()) {
      if (ok)
        slot.transaction->CompleteSuccessfully();
      else
        slot.transaction->CompleteWithError();
    }
  }
  pumping_ = false;
}

void SaveWriteQueue::Drain() {
  {
    std::unique_lock lock(state_->mutex);
    state_->packedSignal.wait(lock, [&] {
      for (const Slot& slot : state_->slots)
        if (!slot.packed) return false;
      return true;
    });
  }
  Pump();
}

std::size_t SaveWriteQueue::Pending() const {
  std::lock_guard lock(state_->mutex);
  return state_->slots.size();
}

std::uint64_t SaveWriteQueue::WrittenCount() const { return written_; }

}  // namespace mg
