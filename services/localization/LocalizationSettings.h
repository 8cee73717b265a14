#pragma once
// The designer's list of languages the game offers, with their flags, read from
// the settings asset "Settings/LocalizationSettings".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/localization/HostLanguage.h"

namespace mg {

class Resources;

struct LocalizationItem {
  HostLanguage Language = HostLanguage::English;
  /// Resource path of the language's flag icon; empty when it has none.
  std::string Icon;
  bool Disabled = false;
};

struct LocalizationSettings {
  std::vector<LocalizationItem> Items;

  /// Where the asset lives among the resources.
  static constexpr const char* ResourcePath = "Settings/LocalizationSettings";

  /// Reads {"Items": [{"Language": "English", "Icon": "...", "Disabled": false}, ...]}.
  /// An item with an unknown language or of the wrong shape is logged and skipped.
  static LocalizationSettings FromJson(const nlohmann::json& json);
  /// Loads the asset from `resources`; a missing or malformed asset logs the loading error and
  /// gives no items.
  static LocalizationSettings Load(const Resources& resources);
};

}  // namespace mg
