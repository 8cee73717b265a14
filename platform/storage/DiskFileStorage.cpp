#include "platform/storage/DiskFileStorage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace mg {

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

[[noreturn]] void Fail(std::string_view operation, std::string_view path, std::error_code code = LastError()) {
  throw StorageError(std::string(operation), std::string(path), code);
}

// Closes on every path out; a close error after writing is reported by the writer itself.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, std::string_view path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("Write", path);
    }
    done += static_cast<std::size_t>(written);
  }
}

}  // namespace

DiskFileStorage::DiskFileStorage(std::filesystem::path rootFolder) : root_(std::move(rootFolder)) {
  std::error_code error;
  std::filesystem::create_directories(root_, error);
  if (error || !std::filesystem::is_directory(root_, error))
    throw StorageError("Open", root_.string(), error ? error : std::make_error_code(std::errc::not_a_directory));
}

std::filesystem::path DiskFileStorage::Full(std::string_view operation, std::string_view path) const {
  return root_ / CheckStoragePath(operation, path);
}

void DiskFileStorage::MakeParent(std::string_view operation, std::string_view path) const {
  const std::string_view folder = StorageFolderOf(path);
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(root_ / folder, error);
  if (error) Fail(operation, path, error);
}

bool DiskFileStorage::Exists(std::string_view path) const {
  struct stat info {};
  return ::lstat(Full("Exists", path).c_str(), &info) == 0;
}

Bytes DiskFileStorage::Read(std::string_view path) const {
  const auto full = Full("Read", path);
  FileDescriptor fd(::open(full.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) Fail("Read", path);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) Fail("Read", path);
  if (S_ISDIR(info.st_mode)) Fail("Read", path, std::make_error_code(std::errc::is_a_directory));
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
  std::uint8_t buffer[64 * 1024];
  while (true) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("Read", path);
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

void DiskFileStorage::Write(std::string_view path, std::span<const std::uint8_t> bytes) {
  const auto full = Full("Write", path);
  MakeParent("Write", path);
  // A new file rather than truncating the old one: a hard link to the old content keeps it.
  if (::unlink(full.c_str()) != 0 && errno != ENOENT) Fail("Write", path);
  FileDescriptor fd(::open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (fd.Get() < 0) Fail("Write", path);
  try {
    WriteAll(fd.Get(), bytes, path);
    if (::fsync(fd.Get()) != 0) Fail("Write", path);
    if (::close(fd.Release()) != 0) Fail("Write", path);
  } catch (...) {
    ::unlink(full.c_str());  // a partial file is worth nothing and must not pass for a whole one
    throw;
  }
}

void DiskFileStorage::Append(std::string_view path, std::span<const std::uint8_t> bytes) {
  const auto full = Full("Append", path);
  MakeParent("Append", path);
  FileDescriptor fd(::open(full.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (fd.Get() < 0) Fail("Append", path);
  WriteAll(fd.Get(), bytes, path);
  if (::close(fd.Release()) != 0) Fail("Append", path);
}

void DiskFileStorage::Move(std::string_view from, std::string_view to) {
  const auto source = Full("Move", from);
  const auto target = Full("Move", to);
  MakeParent("Move", to);
  if (::rename(source.c_str(), target.c_str()) != 0) Fail("Move", std::string(from) + " -> " + std::string(to));
}

void DiskFileStorage::Copy(std::string_view from, std::string_view to) {
  CheckStoragePath("Copy", to);
  const Bytes bytes = Read(from);
  Write(to, bytes);
}

void DiskFileStorage::HardLink(std::string_view from, std::string_view to) {
  const auto source = Full("HardLink", from);
  const auto target = Full("HardLink", to);
  MakeParent("HardLink", to);
  // Link under a temporary name, then rename over `to`, so `to` is never missing.
  const std::string temporary = std::string(to) + ".link-tmp";
  const auto temporaryFull = root_ / temporary;
  if (::unlink(temporaryFull.c_str()) != 0 && errno != ENOENT) Fail("HardLink", temporary);
  if (::link(source.c_str(), temporaryFull.c_str()) != 0) {
    const int error = errno;
    if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOTSUP && error != EOPNOTSUPP)
      Fail("HardLink", std::string(from) + " -> " + std::string(to), std::error_code(error, std::generic_category()));
    Copy(from, temporary);
  }
  if (::rename(temporaryFull.c_str(), target.c_str()) != 0) {
    const auto code = LastError();
    ::unlink(temporaryFull.c_str());
    Fail("HardLink", std::string(from) + " -> " + std::string(to), code);
  }
}

bool DiskFileStorage::Delete(std::string_view path) {
  const auto full = Full("Delete", path);
  if (::unlink(full.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  if (errno == EISDIR || errno == EPERM) {
    if (::rmdir(full.c_str()) == 0) return true;
  }
  Fail("Delete", path);
}

void DiskFileStorage::FsyncFolder(std::string_view folder) {
  const auto full = folder.empty() ? root_ : Full("FsyncFolder", folder);
  FileDescriptor fd(::open(full.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) Fail("FsyncFolder", folder);
  if (::fsync(fd.Get()) != 0) Fail("FsyncFolder", folder);
}

std::vector<std::string> DiskFileStorage::List(std::string_view folder) const {
  const auto full = folder.empty() ? root_ : Full("List", folder);
  std::vector<std::string> names;
  DIR* dir = ::opendir(full.c_str());
  if (!dir) {
    if (errno == ENOENT) return names;
    Fail("List", folder);
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mg
