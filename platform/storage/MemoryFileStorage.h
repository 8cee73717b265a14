#pragma once
// An in-memory data folder for tests, which can be made to fail the way a disk fails.
//
// It models what a crash leaves. A file's bytes are flushed by Write, but a new,
// renamed or removed name reaches the disk only when its folder is flushed. So
// after a power loss (Restart(CrashKind::PowerLoss)) the folder holds the names of
// the last FsyncFolder with their contents then; after a killed process
// (CrashKind::ProcessKill) it holds everything done so far.
// Errors: throws StorageError as the disk storage does, also for the failures a test arms.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/storage/IFileStorage.h"

namespace mg {

enum class StorageOp { Read, Write, Move, Copy, HardLink, Delete, FsyncFolder };
enum class CrashKind { ProcessKill, PowerLoss };

class MemoryFileStorage final : public IFileStorage {
 public:
  /// Empty, with no fault armed.
  MemoryFileStorage() = default;

  /// IFileStorage.h, with the disk's behaviour: file bytes are durable at once, names only
  /// after FsyncFolder (see Restart). Armed faults and crashes apply to each call; any thread.
  bool Exists(std::string_view path) const override;
  Bytes Read(std::string_view path) const override;
  void Write(std::string_view path, std::span<const std::uint8_t> bytes) override;
  /// Name changes, visible at once and durable once their folder is flushed.
  void Move(std::string_view from, std::string_view to) override;
  void Copy(std::string_view from, std::string_view to) override;
  void HardLink(std::string_view from, std::string_view to) override;
  /// False when there was no such name; a folder with files in it throws, as on the disk.
  bool Delete(std::string_view path) override;
  void FsyncFolder(std::string_view folder = {}) override;
  /// The names in a folder, sorted, as the disk lists them.
  std::vector<std::string> List(std::string_view folder = {}) const override;

  // Faults.

  /// The next `count` operations of that kind throw StorageError with `code`, changing nothing
  /// (a failed write leaves no file, as on the disk).
  void FailNext(StorageOp operation, std::error_code code = std::make_error_code(std::errc::io_error), int count = 1);
  /// The next write (or copy) fails as on a full disk.
  void FailNextWrite() { FailNext(StorageOp::Write, std::make_error_code(std::errc::no_space_on_device)); }
  /// After `operations` more changing operations (write, move, copy, link, delete, folder flush) the
  /// process "dies": the next changing operation does not happen (a write leaves its first half
  /// behind) and every later call of any kind throws.
  void CrashAfter(int operations);
  /// True once the armed crash has happened.
  bool Crashed() const;
  /// A new storage holding what survives a crash of that kind now (the crash need not have been injected).
  std::unique_ptr<MemoryFileStorage> Restart(CrashKind kind = CrashKind::PowerLoss) const;

  /// Puts a file in place at once, durable, without counting as an operation.
  void Put(std::string_view path, Bytes bytes);
  /// Put for a text.
  void PutText(std::string_view path, std::string_view text);
  /// Cuts a stored file to `size` bytes (a torn sector).
  void Truncate(std::string_view path, std::size_t size);
  /// Inverts one bit of a stored file (a storage error).
  void FlipBit(std::string_view path, std::size_t byteIndex, int bit = 0);

  /// Every file now, by path (what the running process sees).
  std::map<std::string, Bytes> Snapshot() const;
  /// The operations done so far, as "Write save.dat.tmp", "Move a b", "FsyncFolder ", "Read x".
  std::vector<std::string> Operations() const;
  /// How many changing operations have been done (the counter CrashAfter uses).
  int ChangeCount() const;

 private:
  using Content = std::shared_ptr<const Bytes>;
  using Folder = std::map<std::string, Content, std::less<>>;

  // Logs the call and throws when crashed or when a failure of this kind was asked for.
  void Begin(StorageOp operation, std::string_view path, std::string_view detail = {}) const;
  // As Begin for a changing operation; true when this is the operation the crash interrupts.
  bool BeginChange(StorageOp operation, std::string_view path, std::string_view detail = {});
  std::optional<std::error_code> TakeFailure(StorageOp operation) const;
  Content Lookup(StorageOp operation, std::string_view path) const;
  [[noreturn]] void ThrowCrashed(StorageOp operation, std::string_view path) const;

  mutable std::mutex mutex_;
  Folder current_;
  Folder durable_;
  mutable std::map<StorageOp, std::pair<std::error_code, int>> failures_;
  std::optional<int> changesBeforeCrash_;
  bool crashed_ = false;
  int changeCount_ = 0;
  mutable std::vector<std::string> operations_;
};

}  // namespace mg
