#pragma once
// What the conversion attribution service says about this install, read from its JSON text.
// The service may send numbers and bools as strings, so those members read either form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/IClock.h"

namespace mg {

struct AfAttributionData {
  std::optional<UtcTime> ClickTime;
  std::optional<UtcTime> InstallTime;
  std::optional<std::string> AfStatus;
  std::optional<std::string> ClickId;
  std::optional<float> CostCentsUsd;
  bool IsFirstLaunch = false;
  std::optional<std::string> AfR;
  std::optional<std::string> Campaign;
  std::optional<std::string> CampaignID;
  std::optional<std::string> MediaSource;
  std::optional<std::int64_t> Timestamp;
  std::optional<std::string> AfClickLookback;
  std::optional<float> OrigCost;
  std::optional<std::string> AdGroupID;
  std::optional<std::string> Adset;
  std::optional<std::string> AdsetID;
  std::optional<std::string> Cpi;
  std::optional<std::string> AfChannel;

  /// Reads the members by their JSON names; absent or null members stay unset, others are
  /// ignored. Throws std::runtime_error for text that is not a JSON object or a member of the
  /// wrong form.
  static AfAttributionData Parse(std::string_view json);

  /// "ClickTime: …, InstallTime: …, …" over twelve members, a missing value as empty text.
  std::string ToString() const;
};

}  // namespace mg
