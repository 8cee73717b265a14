#include "core/startup/UpdateChecker.h"

#include <stdexcept>

#include "core/device/ExtendedVersion.h"
#include "core/startup/ProjectVersion.h"
#include "platform/log/Log.h"

namespace mg {

void UpdateChecker::CheckForUpdates(std::function<void()> done) {
  StoreVersion->FetchLatestVersion([this, done = std::move(done)](std::optional<std::string> latest) {
    UpdateAvailable = latest.has_value() && IsOlder(*latest, ProjectVersion::CurrentVersion());
    if (done) done();
  });
}

bool UpdateChecker::IsOlder(std::string_view version, std::string_view ourVersion) {
  LogInfoF("Our version: {}, server version: {}", ourVersion, version);
  try {
    return VersionNumber::Parse(version) > VersionNumber::Parse(ourVersion);
  } catch (const std::invalid_argument&) {
    // A store answer we cannot read must not block the start with an update prompt.
    LogWarningF("Can not compare versions {} and {}", version, ourVersion);
    return false;
  }
}

}  // namespace mg
