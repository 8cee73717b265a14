/*
 * Derives a category from a campaign name written in one of two forms: fields split by bars after
 * a leading "0|", or groups in square brackets. A name that fits neither gives "other", as does an
 * error on the way, so Of() has a usable answer for its caller.
 */
#include "services/attribution/CampaignCategory.h"

#include <regex>
#include <vector>

#include "platform/log/Log.h"

namespace mg {
namespace {

// Changes A to Z only and leaves other bytes alone, whatever the locale.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string Category(std::string_view campaign) {
  // The fourth field is the category: "0|a|b|Purch|x" gives "purch", while "0|a|b" has three
  // fields and gives "other". Empty fields count, so positions do not shift.
  if (campaign.starts_with("0|")) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
      const std::size_t bar = campaign.find('|', start);
      parts.push_back(campaign.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
      if (bar == std::string_view::npos) break;
      start = bar + 1;
    }
    return parts.size() > 3 ? LowerAscii(std::string(parts[3])) : "other";
  }
  // Bounds the input of the regex searches below; the bar form above has no such limit.
  if (campaign.size() > CampaignCategory::MaxNameLength) {
    LogWarningF("Campaign name of {} characters is too long to categorise", campaign.size());
    return "other";
  }
  const auto flags = std::regex::ECMAScript | std::regex::icase;
  // Static, so each pattern is compiled once, on first use.
  static const std::regex install(R"(\[install.*?\])", flags);
  static const std::regex purch(R"(\[purch.*?\])", flags);
  static const std::regex value(R"(\[value.*?\])", flags);
  static const std::regex fourth(R"((?:\[.*?\]\s*?){3}\[(.*?)\])", flags);
  const std::string name(campaign);
  // The order sets the priority, not the position in the name: "[value][install]" gives "install".
  // The patterns match how a group begins, in any case, so "[Installs]" counts too.
  if (std::regex_search(name, install)) return "install";
  if (std::regex_search(name, purch)) return "purch";
  if (std::regex_search(name, value)) return "value";
  std::smatch match;
  // Falls back to the fourth of four adjacent groups: "[a][b] [c][Shop]" gives "Shop", with its
  // case kept, unlike the bar form.
  if (std::regex_search(name, match, fourth)) return match[1].str();
  return "other";
}

}  // namespace

std::string CampaignCategory::Of(std::string_view campaign) {
  try {
    return Category(campaign);
  } catch (...) {
    LogCurrentException("The campaign category could not be read");
    return "other";
  }
}

}  // namespace mg
