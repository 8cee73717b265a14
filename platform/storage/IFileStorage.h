#pragma once
// The persistent-data folder. Paths are relative to it, '/'-separated; an absolute
// path, an empty segment, "." or ".." is refused, so no name can reach outside the
// folder. Every failure throws StorageError. A name holds a value: writing a file
// makes a new file under that name, so another name linked to the old content keeps it.
// Errors: throws StorageError naming the operation, the path and the reason; only Delete's "nothing
// there" is a return value (false).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/StorageError.h"

namespace mg {

using Bytes = std::vector<std::uint8_t>;

/// Throws StorageError (invalid argument) unless `path` is a safe relative path; returns it.
std::string_view CheckStoragePath(std::string_view operation, std::string_view path);
/// True for a non-empty relative path of plain segments (no "", ".", "..", "\\" or NUL).
bool IsSafeStoragePath(std::string_view path);
/// The folder part of a path ("" for a file directly in the data folder).
std::string_view StorageFolderOf(std::string_view path);

class IFileStorage {
 public:
  virtual ~IFileStorage() = default;

  /// True when a file or folder has that name.
  virtual bool Exists(std::string_view path) const = 0;
  /// The whole content of a file. A missing file throws a StorageError whose IsNotFound() is true.
  virtual Bytes Read(std::string_view path) const = 0;
  /// Replaces the file with these bytes and flushes them to the disk (fsync) before returning.
  /// Missing folders are made. Not atomic: after a failure the file may be gone; see WriteAtomic.
  virtual void Write(std::string_view path, std::span<const std::uint8_t> bytes) = 0;
  /// Renames a file in one atomic step, replacing `to`. Durable once the folder is flushed.
  virtual void Move(std::string_view from, std::string_view to) = 0;
  /// Writes a copy of `from` as `to` (as Write does).
  virtual void Copy(std::string_view from, std::string_view to) = 0;
  /// Gives the content of `from` a second name `to`, replacing `to` atomically; copies where the
  /// file system has no hard links.
  virtual void HardLink(std::string_view from, std::string_view to) = 0;
  /// Removes a file (or an empty folder). False when there was nothing to remove.
  virtual bool Delete(std::string_view path) = 0;
  /// Flushes a folder's entries (made, renamed, removed names) to the disk; "" is the data folder.
  virtual void FsyncFolder(std::string_view folder = {}) = 0;
  /// The names directly inside a folder, sorted; empty when the folder does not exist.
  virtual std::vector<std::string> List(std::string_view folder = {}) const = 0;

  /// Adds bytes at the end of a file, making it (and its folders) when missing. For logs that
  /// grow a line at a time: no flush to the disk, and a crash may cut the last line short.
  /// This form reads the file and replaces it atomically (a failure keeps the old content);
  /// a storage may do better.
  virtual void Append(std::string_view path, std::span<const std::uint8_t> bytes);

  /// Read as text.
  std::string ReadText(std::string_view path) const;
  /// Write for a text (not atomic either).
  void WriteText(std::string_view path, std::string_view text);
  /// Replaces a file so that a crash at any moment leaves either the old or the new content:
  /// writes `path`.tmp (flushed), renames it over `path`, flushes the folder.
  void WriteAtomic(std::string_view path, std::span<const std::uint8_t> bytes);
};

}  // namespace mg
