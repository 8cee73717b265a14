#pragma once
// The data folder on the real disk, with POSIX fsync of files and folders.
// Errors: throws StorageError naming the operation, the path and the system's reason.
#include <filesystem>

#include "platform/storage/IFileStorage.h"

namespace mg {

class DiskFileStorage final : public IFileStorage {
 public:
  /// Uses (and makes, when missing) `rootFolder`. Throws StorageError when it cannot be made.
  explicit DiskFileStorage(std::filesystem::path rootFolder);

  /// The folder every path is relative to.
  const std::filesystem::path& Root() const { return root_; }

  /// IFileStorage.h on the disk. Paths are checked (relative, plain segments) before any use;
  /// Read, Exists and List change nothing.
  bool Exists(std::string_view path) const override;
  Bytes Read(std::string_view path) const override;
  /// A new file in place of the old (a hard link to the old keeps its content), flushed before
  /// returning; a write that fails leaves no file. Missing folders are made.
  void Write(std::string_view path, std::span<const std::uint8_t> bytes) override;
  /// O_APPEND on the open file, without fsync (see IFileStorage::Append).
  void Append(std::string_view path, std::span<const std::uint8_t> bytes) override;
  /// rename(2) and link(2): atomic on one disk; a hard link falls back to a copy where the disk
  /// has none, and `to` is never missing meanwhile. Copy reads and writes whole.
  void Move(std::string_view from, std::string_view to) override;
  void Copy(std::string_view from, std::string_view to) override;
  void HardLink(std::string_view from, std::string_view to) override;
  /// A file or an empty folder; false when there was none.
  bool Delete(std::string_view path) override;
  /// Makes the folder's new, moved and removed names durable ("" : the root).
  void FsyncFolder(std::string_view folder = {}) override;
  /// The names in a folder, sorted; empty when the folder does not exist.
  std::vector<std::string> List(std::string_view folder = {}) const override;

 private:
  std::filesystem::path Full(std::string_view operation, std::string_view path) const;
  void MakeParent(std::string_view operation, std::string_view path) const;
  std::filesystem::path root_;
};

}  // namespace mg
