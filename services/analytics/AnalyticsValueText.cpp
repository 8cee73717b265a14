/*
 * Turns a boxed value into text by visiting whichever alternative it holds.
 */
#include "services/analytics/AnalyticsValueText.h"

#include <fmt/format.h>

namespace mg {

std::string AnalyticsValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& boxed) -> std::string {
        using T = std::decay_t<decltype(boxed)>;
        // Bools need their own branch before the general one, because fmt would write true as
        // "true" and not "True".
        if constexpr (std::is_same_v<T, std::string>) return boxed;
        else if constexpr (std::is_same_v<T, bool>) return boxed ? "True" : "False";
        else if constexpr (std::is_same_v<T, AnalyticsEnumValue>) return boxed.Name;
        else return fmt::format("{}", boxed);
      },
      value);
}

}  // namespace mg
