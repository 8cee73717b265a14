#include "board/defenders/DefenderViewConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "board/config/ConfigKeys.h"
#include "platform/log/Log.h"

namespace mg {

namespace {

void CheckRows(const std::vector<SingleDefenderModel>& rows) {
  if (rows.empty()) throw std::invalid_argument("\"Defenders\" holds no row");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SingleDefenderModel& r = rows[i];
    if (r.Price < 1) throw std::invalid_argument(fmt::format("row {} has key price {} (at least 1)", i, r.Price));
    if (r.Shots < 1) throw std::invalid_argument(fmt::format("row {} has {} shots (at least 1)", i, r.Shots));
    if (r.Damage < 0) throw std::invalid_argument(fmt::format("row {} has negative damage", i));
  }
}

// Damage × shots, compared without overflowing.
__int128 Product(const SingleDefenderModel& r) { return __int128(r.Damage) * r.Shots; }

}  // namespace

void DefenderViewConfig::SetDamage(DefendersDamageConfigData damage) {
  CheckRows(damage.Defenders);
  Damage = std::move(damage);
}

const std::vector<std::string>& DefenderViewConfig::Keys() {
  static const std::vector<std::string> keys = ConfigKeysOf<DefenderViewConfig>();
  return keys;
}

bool DefenderViewConfig::SetFromJson(std::string_view key, std::string_view text) {
  return SetConfigFromJson(*this, key, text, "defender");
}

void DefenderViewConfig::PostProcess() {
  // Stable, so rows of equal strength keep their order and a run is reproducible.
  std::stable_sort(Damage.Defenders.begin(), Damage.Defenders.end(),
                   [](const SingleDefenderModel& a, const SingleDefenderModel& b) { return Product(a) < Product(b); });
}

const SingleDefenderModel& DefenderViewConfig::GetLevelRow(int level) const {
  static const SingleDefenderModel kFallback{1, 1, 1, 1};
  const auto& rows = Damage.Defenders;
  if (rows.empty()) {
    LogError("no defender level rows are configured; using a one-damage row");
    return kFallback;
  }
  if (level < 1) {
    LogErrorF("defender level {} is below 1; using the first row", level);
    return rows.front();
  }
  const std::size_t index = std::min<std::size_t>(std::size_t(level) - 1, rows.size() - 1);
  return rows[index];
}

DefenderViewConfig DefenderViewConfig::LoadDefaults(const Resources& resources) {
  DefenderViewConfig config;
  LoadConfigDefaults(config, resources, "defender");
  config.PostProcess();
  return config;
}

}  // namespace mg
