#pragma once
// The one error every file-storage operation reports: the operation, the relative
// path and the system's reason.
// Errors: this is the error; IsNotFound() tells a missing file from other failures.
#include <stdexcept>
#include <string>
#include <system_error>

namespace mg {

class StorageError : public std::runtime_error {
 public:
  /// "Write save.dat.tmp: No space left on device".
  StorageError(std::string operation, std::string path, std::error_code code);

  /// The operation that failed ("Write", "Move"...).
  const std::string& Operation() const { return operation_; }
  /// The path relative to the data folder, as the caller gave it.
  const std::string& Path() const { return path_; }
  /// The system's reason.
  std::error_code Code() const { return code_; }
  /// True when the file (or the source of a move or copy) does not exist.
  bool IsNotFound() const { return code_ == std::errc::no_such_file_or_directory; }

 private:
  std::string operation_;
  std::string path_;
  std::error_code code_;
};

}  // namespace mg
