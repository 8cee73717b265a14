#pragma once
#include <optional>

#include "core/kits/session/SessionDate.h"

namespace mg {

/// Where the current session's record is kept.
class ISessionCookie {
 public:
  virtual ~ISessionCookie() = default;
  virtual void SetSession(SessionDate date) = 0;
  /// The record, or none before SetSession.
  virtual const std::optional<SessionDate>& GetSessionData() const = 0;
};

}  // namespace mg
