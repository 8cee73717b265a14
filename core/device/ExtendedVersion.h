#pragma once
// A version text with an optional build suffix: "2.5.17-abc" is version 2.5.17
// built from commit "abc".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

/// major.minor[.build[.revision]]; a missing part is -1 and ranks below any present one.
struct VersionNumber {
  int Major = 0;
  int Minor = 0;
  int Build = -1;
  int Revision = -1;

  /// Parses two to four dot-separated non-negative numbers; throws std::invalid_argument otherwise.
  static VersionNumber Parse(std::string_view text);
  friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;
};

class ExtendedVersion {
 public:
  /// Splits at the first "-": the version before it, the commit up to the next "-" (or the end).
  explicit ExtendedVersion(std::string_view text);

  const std::string& Version() const { return version_; }
  /// The build's commit; none when the text has no suffix.
  const std::optional<std::string>& Commit() const { return commit_; }

  /// The version as a number value; throws std::invalid_argument for a malformed version.
  VersionNumber ToVersion() const { return VersionNumber::Parse(version_); }
  /// Major (2 digits), minor (2) and build (6, 0 when missing) joined: 1.2.3 gives 102000003.
  /// Throws std::invalid_argument for a malformed version and std::overflow_error above 2147483647.
  std::int64_t ToNumeric() const;

 private:
  std::string version_;
  std::optional<std::string> commit_;
};

}  // namespace mg
