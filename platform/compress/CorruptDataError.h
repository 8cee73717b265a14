#pragma once
// The one error every decoder of stored bytes throws (cipher, chunk stream, BSON):
// whoever reads a file catches this type alone and treats the file as unreadable.
// Errors: this is the error; it always names what was wrong with the bytes.
#include <stdexcept>
#include <string>

namespace mg {

/// Stored bytes that cannot be decoded: truncated, malformed, over a size cap, or failing a check.
class CorruptDataError : public std::runtime_error {
 public:
  explicit CorruptDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mg
