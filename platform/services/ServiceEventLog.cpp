#include "platform/services/ServiceEventLog.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"

namespace mg {

ServiceEventLog::ServiceEventLog(IFileStorage& storage, Clock utcNow, std::string fileName)
    : storage_(storage), utcNow_(std::move(utcNow)), path_(std::string(Folder) + "/" + fileName) {
  if (!utcNow_) utcNow_ = [] { return std::chrono::system_clock::now(); };
}

void ServiceEventLog::Write(std::string_view event, Json params) {
  if (params.is_null()) params = Json::object();
  Json line = Json::object();
  line["time"] = FormatIsoUtc(utcNow_());
  line["event"] = std::string(event);
  line["params"] = std::move(params);
  // Invalid UTF-8 from outside input is replaced rather than refusing the whole line.
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
  text.push_back('\n');
  try {
    storage_.Append(path_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (const std::exception& error) {
    LogErrorF("The event \"{}\" could not be written to {}: {}", event, path_, error.what());
  }
}

}  // namespace mg
