#include "core/startup/ProjectVersion.h"

#include <algorithm>
#include <charconv>

#include "core/device/AppInfo.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

namespace {
std::string& Previous() {
  static std::string previous = "1.0.0";
  return previous;
}
}  // namespace

const std::string& ProjectVersion::CurrentVersion() {
  static const std::string current = MG_APP_VERSION;
  return current;
}

const std::string& ProjectVersion::PreviousVersion() { return Previous(); }

void ProjectVersion::Prepare(PreferencesStore& preferences) {
  Previous() = preferences.HasKey("Version") ? preferences.GetString("Version") : std::string("1.0.0");
  preferences.SetString("Version", CurrentVersion());
  preferences.Save();
}

std::optional<std::vector<long>> ProjectVersion::Parse(std::string_view version) {
  std::vector<long> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = version.find('.', start);
    std::string_view part = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    long value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

bool ProjectVersion::IsPrevVersionOlderThan(std::string_view newVersion) {
  auto next = Parse(newVersion);
  auto previous = Parse(PreviousVersion());
  if (!next || !previous) return false;
  for (std::size_t i = 0; i < std::max(next->size(), previous->size()); ++i) {
    // A missing part ranks below any present one, 0 included.
    long a = i < previous->size() ? (*previous)[i] : -1;
    long b = i < next->size() ? (*next)[i] : -1;
    if (a != b) return b > a;
  }
  return false;
}

}  // namespace mg
