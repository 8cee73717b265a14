#pragma once
// What a purchase bought, as business events describe it.
#include <optional>
#include <string>

namespace mg {

struct SpendingInfo {
  /// Both parts unset (null), which IsValid() refuses.
  SpendingInfo() = default;
  SpendingInfo(std::string itemType, std::string itemId) : ItemType(std::move(itemType)), ItemId(std::move(itemId)) {}

  std::optional<std::string> ItemType;
  std::optional<std::string> ItemId;

  /// A new record with both parts unset.
  static SpendingInfo Empty() { return SpendingInfo(); }
  /// True when both parts are set and not empty.
  bool IsValid() const { return ItemType && !ItemType->empty() && ItemId && !ItemId->empty(); }
  /// 'type':'id' (a hat with id 7 reads 'hat':'7'); an unset part reads empty.
  std::string ToString() const { return "'" + ItemType.value_or("") + "':'" + ItemId.value_or("") + "'"; }
};

}  // namespace mg
