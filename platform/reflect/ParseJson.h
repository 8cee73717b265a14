#pragma once
// The one way the game reads JSON text. The value is built as it is read, and reading stops at
// the first array or object nested past kMaxJsonDepth, so nothing deeper is ever built.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/reflect/Json.h"

namespace mg {

/// The JSON value that fills all of `text`. Text that does not parse, or that nests deeper than
/// kMaxJsonDepth, gives nullopt and, when `error` is given, the reason there.
template <typename J = Json>
std::optional<J> ParseJson(std::string_view text, std::string* error = nullptr);

extern template std::optional<Json> ParseJson<Json>(std::string_view, std::string*);
extern template std::optional<nlohmann::json> ParseJson<nlohmann::json>(std::string_view, std::string*);

}  // namespace mg
