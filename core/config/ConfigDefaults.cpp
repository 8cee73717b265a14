#include "core/config/ConfigDefaults.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg {

namespace fs = std::filesystem;

std::optional<std::map<std::string, std::string, std::less<>>> LoadConfigDefaults(const Resources& resources,
                                                                                  std::string_view folder) {
  const fs::path relative{std::string(folder)};
  if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  const fs::path directory = resources.Root() / relative;
  std::error_code error;
  if (!fs::is_directory(directory, error)) return std::nullopt;
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string> ambiguous;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string key = entry.path().stem().string();
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
      LogErrorF("Cannot read the configuration default '{}'", entry.path().string());
      continue;
    }
    if (!values.emplace(key, text.str()).second) ambiguous.insert(key);
  }
  for (const std::string& key : ambiguous) {
    LogErrorF("Two configuration defaults are named '{}'; neither is used", key);
    values.erase(key);
  }
  return values;
}

}  // namespace mg
