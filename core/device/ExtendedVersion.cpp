#include "core/device/ExtendedVersion.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace mg {

VersionNumber VersionNumber::Parse(std::string_view text) {
  std::vector<int> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
      throw std::invalid_argument(fmt::format("\"{}\" is not a version (major.minor[.build[.revision]])", text));
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4)
    throw std::invalid_argument(fmt::format("\"{}\" is not a version (major.minor[.build[.revision]])", text));
  VersionNumber version;
  version.Major = parts[0];
  version.Minor = parts[1];
  if (parts.size() > 2) version.Build = parts[2];
  if (parts.size() > 3) version.Revision = parts[3];
  return version;
}

ExtendedVersion::ExtendedVersion(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    version_ = text;
    return;
  }
  version_ = text.substr(0, dash);
  const std::string_view rest = text.substr(dash + 1);
  commit_ = std::string(rest.substr(0, rest.find('-')));
}

std::int64_t ExtendedVersion::ToNumeric() const {
  const VersionNumber version = ToVersion();
  const std::string digits =
      fmt::format("{:02}{:02}{:06}", version.Major, version.Minor, version.Build < 0 ? 0 : version.Build);
  // Parts wider than their digits run into each other; the number is only read, never split.
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value > std::numeric_limits<std::int32_t>::max())
    throw std::overflow_error(fmt::format("version {} is too large for its numeric form", version_));
  return value;
}

}  // namespace mg
