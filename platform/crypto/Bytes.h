#pragma once
// Bytes of text as stored; their hex form is platform/text/Hex.h.
// Errors: none.
#include <cstdint>
#include <span>
#include <string_view>

namespace mg {

/// The bytes of `text` as they are, with no encoding step (what a password from a file is).
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace mg
