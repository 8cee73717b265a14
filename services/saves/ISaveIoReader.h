#pragma once
// Where save bytes are read from.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg {

class ISaveIoReader {
 public:
  virtual ~ISaveIoReader() = default;
  /// The bytes of the current save, or nothing when there is none. `key` names the player.
  virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& key) = 0;
  /// Other copies worth trying when the current save is missing or unreadable, best first.
  virtual std::vector<std::string> FallbackNames() const { return {}; }
  /// The bytes of one of those copies, or nothing.
  virtual std::optional<std::vector<std::uint8_t>> ReadFallback(const std::string& name) { return std::nullopt; }
  /// What the reader made of the copies: which one the game took (empty: none), which could not be
  /// read at all, and why the taken one must be kept too ("newer", "older"; empty when it need not),
  /// so that a writer can keep them before it first replaces anything.
  virtual void OnReadOutcome(const std::string& taken, const std::vector<std::string>& unreadable,
                             const std::string& keepTakenAs) {}
  /// A name for logs.
  virtual std::string Describe() const = 0;
};

}  // namespace mg
