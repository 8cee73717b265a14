#pragma once
// The packaged configuration defaults, one file per key in a folder of the resources
// ("Configs/"): read by the configuration service as its local source and by the
// configuration objects that start from their defaults, so both see the same values.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

class Resources;

/// Every file directly in `folder` of `resources`, keyed by its name without extension; nullopt
/// (not logged: the caller says what it misses) when there is no such folder inside the
/// resources. An unreadable file is logged and left out; two files with the same name are
/// ambiguous: that key is logged and left out.
std::optional<std::map<std::string, std::string, std::less<>>> LoadConfigDefaults(const Resources& resources,
                                                                                  std::string_view folder = "Configs");

}  // namespace mg
