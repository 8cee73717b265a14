#include "platform/storage/IFileStorage.h"

namespace mg {

bool IsSafeStoragePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('/', start);
    const std::string_view segment = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (segment.find('\0') != segment.npos || segment.find('\\') != segment.npos) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::string_view CheckStoragePath(std::string_view operation, std::string_view path) {
  if (!IsSafeStoragePath(path))
    throw StorageError(std::string(operation), std::string(path), std::make_error_code(std::errc::invalid_argument));
  return path;
}

std::string_view StorageFolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

std::string IFileStorage::ReadText(std::string_view path) const {
  const Bytes bytes = Read(path);
  return std::string(bytes.begin(), bytes.end());
}

void IFileStorage::WriteText(std::string_view path, std::string_view text) {
  Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void IFileStorage::Append(std::string_view path, std::span<const std::uint8_t> bytes) {
  CheckStoragePath("Append", path);
  Bytes content;
  if (Exists(path)) content = Read(path);
  content.insert(content.end(), bytes.begin(), bytes.end());
  // Atomic, so a failed write keeps the lines already there.
  WriteAtomic(path, content);
}

void IFileStorage::WriteAtomic(std::string_view path, std::span<const std::uint8_t> bytes) {
  CheckStoragePath("WriteAtomic", path);
  const std::string temporary = std::string(path) + ".tmp";
  Write(temporary, bytes);
  Move(temporary, path);
  FsyncFolder(StorageFolderOf(path));
}

}  // namespace mg
