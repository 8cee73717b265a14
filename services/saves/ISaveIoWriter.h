#pragma once
// Where save bytes are written to.
#include <cstdint>
#include <span>
#include <string>

namespace mg {

class ISaveIoWriter {
 public:
  virtual ~ISaveIoWriter() = default;
  /// Replaces the current save with these bytes; false (logged) when that failed, the previous save
  /// then still being in place.
  virtual bool Write(const std::string& key, std::span<const std::uint8_t> data) = 0;
  /// Keeps the save the last read took as a copy that is never deleted, before anything replaces it
  /// (a record in it was refused).
  virtual void KeepTakenAside(const std::string& reason) {}
};

}  // namespace mg
