#pragma once
// The hosted remote-configuration service: one fetch of a table of keys whose values are
// JSON texts.
// Errors: a failed fetch fails its task; reading an absent key throws std::out_of_range.
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace mg {

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  /// Starts the fetch; the task finishes (on a worker) when the table has arrived, or fails.
  virtual Task<void> FetchAsync() = 0;
  /// The fetched keys, as the service spells them (empty before a successful fetch).
  virtual std::vector<std::string> Keys() const = 0;
  /// The fetched text of a key; throws std::out_of_range when the service sent none.
  virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace mg
