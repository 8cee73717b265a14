#include "core/startup/CreateOrLoadDeviceIdCommand.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/random/Guid.h"

namespace mg {

namespace {
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

std::string CreateOrLoadDeviceIdCommand::NewDeviceId(IRandomSource& random) {
  std::string id = Guid::NewGuid(random).ToString();
  id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
  return id.substr(0, 2) + "-" + id.substr(2);
}

void CreateOrLoadDeviceIdCommand::Execute() {
  std::string id = Preferences->GetString("device::resettable_id");
  if (IsBlank(id) || id.front() == '!') {
    id = NewDeviceId(*Random);
    Preferences->SetString("device::resettable_id", id);
    // Written at once: a crash must not let the next start make another id.
    Preferences->Flush();
  }
  DeviceId->Value = id;
  LogInfo("Resettable device id is " + id);
}

}  // namespace mg
