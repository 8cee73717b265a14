/*
 * Parses the conversion JSON into optional members and writes a summary of them as text. Parse()
 * checks the document first, then takes each member through a reader for its type; all readers
 * look it up with Member() and report a wrong form through Bad(). One bad member therefore throws
 * and abandons the whole result, so a caller does not see half-filled data.
 */
#include "services/attribution/AfAttributionData.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/IsoTime.h"

namespace mg {
namespace {

using nlohmann::json;

// Being [[noreturn]] lets the readers end in this call without a return value.
[[noreturn]] void Bad(std::string_view member, std::string_view why) {
  throw std::runtime_error(fmt::format("conversion data member \"{}\" {}", member, why));
}

// Treats an absent member and a JSON null alike. The pointer refers into the object and is valid
// only while that object lives unchanged.
const json* Member(const json& object, std::string_view name) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

// Numbers and bools become their JSON text, so 12 reads as "12" and true as "true". An array or
// object throws.
std::optional<std::string> ReadString(const json& object, std::string_view name) {
  const json* value = Member(object, name);
  if (value == nullptr) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number() || value->is_boolean()) return value->dump();
  Bad(name, "is not a text");
}

// Accepts a JSON number or a string holding one; absent, null and empty text all give an unset
// value.
template <typename Number>
std::optional<Number> ReadNumber(const json& object, std::string_view name) {
  const json* value = Member(object, name);
  if (value == nullptr) return std::nullopt;
  if (value->is_number()) {
    if constexpr (std::is_integral_v<Number>) {
      // Any number stored as floating point is refused for an integral type, even 3.0, rather than
      // being cut to a whole number.
      if (!value->is_number_integer()) Bad(name, "is not a whole number");
    }
    return value->get<Number>();
  }
  if (!value->is_string()) Bad(name, "is not a number");
  const std::string& text = value->get_ref<const std::string&>();
  if (text.empty()) return std::nullopt;
  try {
    std::size_t used = 0;
    Number number;
    if constexpr (std::is_integral_v<Number>) number = static_cast<Number>(std::stoll(text, &used));
    else number = std::stof(text, &used);
    // The whole text must be used up: "12abc" stops after 3 of 6 characters and is refused.
    if (used != text.size()) Bad(name, "is not a number");
    return number;
  } catch (const std::logic_error&) {
    // The standard conversions throw invalid_argument or out_of_range, both logic errors, for text
    // without a number or beyond the range. The runtime_error from Bad() above is not a
    // logic_error and passes through this handler.
    Bad(name, "is not a number");
  }
}

// Reads through ReadString(), so a JSON number is tried as text too. Empty text means no time,
// while text that does not parse throws.
std::optional<UtcTime> ReadTime(const json& object, std::string_view name) {
  const std::optional<std::string> text = ReadString(object, name);
  if (!text || text->empty()) return std::nullopt;
  std::optional<UtcTime> time = ParseIsoUtc(*text);
  if (!time) Bad(name, "is not a time");
  return time;
}

// Absent or null means false. Only the two spellings of each word below are accepted as text, so
// "TRUE" throws, and so does the number 1.
bool ReadBool(const json& object, std::string_view name) {
  const json* value = Member(object, name);
  if (value == nullptr) return false;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
  }
  Bad(name, "is not true or false");
}

template <typename T>
std::string Text(const std::optional<T>& value) {
  if (!value) return {};
  if constexpr (std::is_same_v<T, UtcTime>) return FormatIsoUtc(*value);
  else return fmt::format("{}", *value);
}

}  // namespace

AfAttributionData AfAttributionData::Parse(std::string_view text) {
  // The false argument turns off parse exceptions; malformed text comes back as a discarded value,
  // which the next line tests.
  const json object = json::parse(text, nullptr, false);
  if (object.is_discarded()) throw std::runtime_error("conversion data is not JSON");
  if (!object.is_object()) throw std::runtime_error("conversion data is not a JSON object");
  AfAttributionData data;
  data.ClickTime = ReadTime(object, "click_time");
  data.InstallTime = ReadTime(object, "install_time");
  data.AfStatus = ReadString(object, "af_status");
  data.ClickId = ReadString(object, "click_id");
  data.CostCentsUsd = ReadNumber<float>(object, "cost_cents_USD");
  data.IsFirstLaunch = ReadBool(object, "is_first_launch");
  data.AfR = ReadString(object, "af_r");
  data.Campaign = ReadString(object, "campaign");
  data.CampaignID = ReadString(object, "campaign_id");
  data.MediaSource = ReadString(object, "media_source");
  data.Timestamp = ReadNumber<std::int64_t>(object, "ts");
  data.AfClickLookback = ReadString(object, "af_click_lookback");
  data.OrigCost = ReadNumber<float>(object, "orig_cost");
  data.AdGroupID = ReadString(object, "adgroup_id");
  data.Adset = ReadString(object, "adset");
  data.AdsetID = ReadString(object, "adset_id");
  data.Cpi = ReadString(object, "af_cpi");
  data.AfChannel = ReadString(object, "af_channel");
  return data;
}

// Campaign id, ad group id, both ad set members, Cpi and AfChannel are not part of this text.
// Labels and values alternate in the arguments, so a new member needs a further "{}: {}" in the
// format as well.
std::string AfAttributionData::ToString() const {
  return fmt::format(
      "{}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}, {}: {}", "ClickTime",
      Text(ClickTime), "InstallTime", Text(InstallTime), "AfStatus", Text(AfStatus), "ClickId", Text(ClickId),
      "CostCentsUsd", Text(CostCentsUsd), "IsFirstLaunch", IsFirstLaunch ? "True" : "False", "AfR", Text(AfR),
      "Campaign", Text(Campaign), "MediaSource", Text(MediaSource), "Timestamp", Text(Timestamp),
      "AfClickLookback", Text(AfClickLookback), "OrigCost", Text(OrigCost));
}

}  // namespace mg
