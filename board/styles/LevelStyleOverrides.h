#pragma once
// The remotely configurable order in which the field goes through its level styles.
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Field.h"

namespace mg {

class Resources;

struct LevelStyleOrderOverride {
  /// Style ids in the order the field goes through them; the order repeats past its end.
  std::vector<std::string> IDs;

  bool operator==(const LevelStyleOrderOverride&) const = default;

  static auto Describe() { return mg::Fields(mg::Field("IDs", &LevelStyleOrderOverride::IDs)); }
};

class LevelStyleOverrides {
 public:
  LevelStyleOrderOverride Order;

  const LevelStyleOrderOverride& GetOrder() const { return Order; }
  /// Takes the order; throws std::invalid_argument, keeping the order held, for an empty
  /// list or an empty id (the style lookup would have no id to use).
  void SetOrder(LevelStyleOrderOverride order);

  static auto Describe() {
    return mg::Fields(mg::Property("Order", &LevelStyleOverrides::GetOrder, &LevelStyleOverrides::SetOrder)
                          .ConfigKey("style_order"));
  }

  /// The style id of a style index: IDs[index mod n]. A negative index counts as 0; null
  /// when no order is configured.
  const std::string* StyleIdAt(int index) const;

  /// Reads the key "style_order"; a refused text logs an error and keeps the order held.
  bool SetFromJson(std::string_view key, std::string_view jsonText);
  /// The packaged default from "Configs/style_order" of `resources`.
  static LevelStyleOverrides LoadDefaults(const Resources& resources);
};

}  // namespace mg
