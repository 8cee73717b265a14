/*
 * Holds the session record in memory; SetSession replaces it whole, and a reference from
 * GetSessionData shows the new one.
 */
#pragma once
#include <optional>
#include <utility>

#include "core/kits/session/ISessionCookie.h"

namespace mg {

class SessionCookie : public ISessionCookie {
 public:
  void SetSession(SessionDate date) override { date_ = std::move(date); }
  const std::optional<SessionDate>& GetSessionData() const override { return date_; }

 private:
  std::optional<SessionDate> date_;
};

}  // namespace mg
