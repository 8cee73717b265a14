#pragma once
// Random (version 4) identifiers, drawn from the game's random source so a seeded
// run makes the same ones.
// Errors: none thrown; Parse returns nullopt for anything but the 8-4-4-4-12 form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/random/IRandomSource.h"

namespace mg {

struct Guid {
  std::array<std::uint8_t, 16> Bytes{};

  /// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
  std::string ToString() const;
  /// Reads the 8-4-4-4-12 form (either case); nullopt for anything else.
  static std::optional<Guid> Parse(std::string_view text);
  /// A version 4 identifier: 122 random bits from `source`.
  static Guid NewGuid(IRandomSource& source);

  friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace mg
