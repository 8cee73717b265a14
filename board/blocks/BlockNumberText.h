#pragma once
// The short number form of block counts ("12", "1.23k"). Kept in a file of its own: the
// text helpers' enum-name table template shares its name with the reflection's EnumNames,
// so the two headers cannot meet in one file.
#include <cstdint>
#include <string>

namespace mg {

std::string BlockNumberText(std::int64_t value);

}  // namespace mg
