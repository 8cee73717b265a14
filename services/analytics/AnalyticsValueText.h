#pragma once
// The text of a boxed analytics value, for the services that take only text. Numbers are
// written in the "C" locale (a point for decimals, shortest text that reads back the same),
// so a file written on one machine reads the same on another; bools read "True"/"False" and
// enumeration values their names.
#include <string>

#include "core/contracts/AnalyticsParameters.h"

namespace mg {

std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace mg
