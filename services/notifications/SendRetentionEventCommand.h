#pragma once
// Game-scene step: remembers the very first start and, on a start strictly
// between three and four days after it, sends "ReturnOn3rdDay" once per install.
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/Inject.h"
#include "platform/signals/Command.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/time/IClock.h"
#include "services/notifications/IRetentionAnalytics.h"

namespace mg {

class SendRetentionEventCommand : public Command {
  Inject<IRetentionAnalytics> analytics;
  Inject<PreferencesStore> preferences;
  Inject<IClock> clock;
  MG_INJECT(analytics, preferences, clock)

 public:
  /// A plain preferences key: the UTC time of the first start.
  static constexpr const char* FirstOpenKey = "FirstOpenDateTime";
  /// The sent flag, stored as "True"/"False" under the stored-value prefix.
  static constexpr const char* SentKey = "local:RetentionEventSended";
  static constexpr const char* EventName = "ReturnOn3rdDay";

  /// Never holds. A stored first-start time that is not a time throws (the step fails).
  void Execute() override;

  /// "MM/dd/yyyy HH:mm:ss" in UTC, the invariant form the first-start time is kept in.
  static std::string FormatInvariant(UtcTime time);
  /// Reads that form (one-digit fields accepted); nullopt for anything else.
  static std::optional<UtcTime> ParseInvariant(std::string_view text);
};

}  // namespace mg
