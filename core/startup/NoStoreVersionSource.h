#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/startup/IStoreVersionSource.h"

namespace mg {

/// The desktop build has no store to ask: it always answers none, at once.
class NoStoreVersionSource : public IStoreVersionSource {
 public:
  void FetchLatestVersion(std::function<void(std::optional<std::string>)> done) override { done(std::nullopt); }
};

}  // namespace mg
