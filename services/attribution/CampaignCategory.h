#pragma once
// The category of an ad campaign, read from the naming conventions of the campaign names:
// "0|a|b|Puzzle|..." names it in the fourth part (lower-cased); bracketed names give
// "install", "purch" or "value" when such a tag appears, else the fourth tag as written.
// Anything else is "other".
#include <cstddef>
#include <string>
#include <string_view>

namespace mg {

struct CampaignCategory {
  /// Longer names are not matched (the regular expressions recurse per character): "other".
  static constexpr std::size_t MaxNameLength = 512;

  /// The category of `campaign`; never throws (a failure is logged and gives "other").
  static std::string Of(std::string_view campaign);
};

}  // namespace mg
