#include "board/styles/LevelStyleOverrides.h"

#include <stdexcept>

#include "board/config/ConfigKeys.h"

namespace mg {

void LevelStyleOverrides::SetOrder(LevelStyleOrderOverride order) {
  if (order.IDs.empty()) throw std::invalid_argument("\"IDs\" holds no style id");
  for (const std::string& id : order.IDs)
    if (id.empty()) throw std::invalid_argument("\"IDs\" holds an empty style id");
  Order = std::move(order);
}

const std::string* LevelStyleOverrides::StyleIdAt(int index) const {
  if (Order.IDs.empty()) return nullptr;
  // A run loaded at wave 0 asks for index -1; it gets the first style, as wave 1 does.
  const std::size_t i = index < 0 ? 0 : std::size_t(index) % Order.IDs.size();
  return &Order.IDs[i];
}

bool LevelStyleOverrides::SetFromJson(std::string_view key, std::string_view text) {
  return SetConfigFromJson(*this, key, text, "level style");
}

LevelStyleOverrides LevelStyleOverrides::LoadDefaults(const Resources& resources) {
  LevelStyleOverrides overrides;
  LoadConfigDefaults(overrides, resources, "level style");
  return overrides;
}

}  // namespace mg
