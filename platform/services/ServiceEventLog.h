#pragma once
// The file an outside service's local stand-in keeps of what it received: one JSON line per
// call, {"time": "<UTC ISO 8601>", "event": "<name>", "params": {...}}, appended to a file in
// the folder "analytics/" of the data folder. Main thread only.
// Errors: none thrown; a failed write is logged once per failure and the line is lost (an
// analytics record is never worth stopping the game for).
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/reflect/Json.h"
#include "platform/storage/IFileStorage.h"

namespace mg {

/// Hands work to the main thread's next pass (the stand-ins' callbacks arrive that way).
using ServicePost = std::function<void(std::function<void()>)>;

class ServiceEventLog {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  /// The folder of the data folder that every service's file goes to.
  static constexpr std::string_view Folder = "analytics";

  /// Appends to "analytics/<fileName>" in `storage` (which must outlive the log), stamping each
  /// line with `utcNow`.
  ServiceEventLog(IFileStorage& storage, Clock utcNow, std::string fileName);

  /// Appends one line; `params` must be a JSON object (null counts as an empty one).
  void Write(std::string_view event, Json params = Json::object());
  /// The file's path in the storage.
  const std::string& Path() const { return path_; }

 private:
  IFileStorage& storage_;
  Clock utcNow_;
  std::string path_;
};

}  // namespace mg
