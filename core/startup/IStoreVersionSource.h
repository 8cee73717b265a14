#pragma once
#include <functional>
#include <optional>
#include <string>

namespace mg {

/// Where the newest published version of the application is looked up.
class IStoreVersionSource {
 public:
  virtual ~IStoreVersionSource() = default;
  /// Calls `done` once with the store's newest version, or none when it is not known.
  virtual void FetchLatestVersion(std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace mg
