#pragma once
#include <string_view>

#include "platform/reflect/EnumNames.h"

namespace mg {

/// The two window roots: Global (above every scene, for the update prompt) and Local (the game scene's).
enum class UiRootType { Global = 0, Local = 1 };

constexpr auto DescribeEnum(UiRootType) {
  using enum UiRootType;
  return mg::EnumNames<UiRootType>({{Global, "Global"}, {Local, "Local"}});
}

/// "Global" or "Local".
std::string_view UiRootTypeName(UiRootType type);

}  // namespace mg
