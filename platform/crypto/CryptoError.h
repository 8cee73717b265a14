#pragma once
// Failures of the crypto library itself (no random source, an internal cipher error).
// Undecodable input is a CorruptDataError instead, so readers can tell the two apart.
// Errors: this is the error; its text is the backend's reason.
#include <stdexcept>
#include <string>

namespace mg {

/// The crypto backend failed to do what was asked (never thrown for bad input bytes).
class CryptoError : public std::runtime_error {
 public:
  explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mg
