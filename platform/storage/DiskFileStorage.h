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

  bool Exists(std::string_view path) const override;
  Bytes Read(std::string_view path) const override;
  void Write(std::string_view path, std::span<const std::uint8_t> bytes) override;
  void Move(std::string_view from, std::string_view to) override;
  void Copy(std::string_view from, std::string_view to) override;
  void HardLink(std::string_view from, std::string_view to) override;
  bool Delete(std::string_view path) override;
  void FsyncFolder(std::string_view folder = {}) override;
  std::vector<std::string> List(std::string_view folder = {}) const override;

 private:
  std::filesystem::path Full(std::string_view operation, std::string_view path) const;
  void MakeParent(std::string_view operation, std::string_view path) const;
  std::filesystem::path root_;
};

}  // namespace mg
