#pragma once
#include <string>

namespace mg {

/// The player's profile id as support sees it (the session's id); empty when not known.
class IProfileIdProvider {
 public:
  virtual ~IProfileIdProvider() = default;
  virtual std::string ProfileId() const = 0;
};

}  // namespace mg
