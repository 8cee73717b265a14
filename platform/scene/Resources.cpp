#include "platform/scene/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/ParseJson.h"
#include "platform/scene/SceneManager.h"

namespace mg {
namespace fs = std::filesystem;
namespace {

// Only plain relative paths made of named parts: no root, no "..", no backslashes,
// so designer data and configuration names can never reach outside the folder.
std::optional<fs::path> SafeRelative(std::string_view path) {
  if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  fs::path relative(std::string(path.begin(), path.end()));
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  for (const auto& part : relative) {
    if (part == ".." || part == ".") return std::nullopt;
  }
  return relative;
}

bool IsFile(const fs::path& p) {
  std::error_code error;
  return fs::is_regular_file(p, error);
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

const Resources& Resources::Of(const SceneManager& manager) {
  const Resources* resources = manager.FindService<Resources>();
  if (resources == nullptr) throw ResourceError("This scene host was given no resources folder");
  return *resources;
}

std::optional<fs::path> Resources::Resolve(std::string_view path) const {
  const auto relative = SafeRelative(path);
  if (!relative) return std::nullopt;
  const fs::path base = root_ / *relative;
  for (const char* extension : {".json", ".txt", ".csv"}) {
    fs::path candidate = base;
    candidate += extension;
    if (IsFile(candidate)) return candidate;
  }
  if (IsFile(base)) return base;
  std::error_code error;
  const fs::path folder = base.parent_path();
  if (!fs::is_directory(folder, error)) return std::nullopt;
  std::vector<fs::path> matches;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().stem() == base.filename()) matches.push_back(entry.path());
  }
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) const {
  const auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Resources::LoadText(std::string_view path) const {
  if (!SafeRelative(path)) throw ResourceError(fmt::format("Resource path '{}' is not a path inside the resources folder", path));
  auto text = TryLoadText(path);
  if (!text) throw ResourceError(fmt::format("Resource '{}' not found in {}", path, root_.string()));
  return std::move(*text);
}

nlohmann::json Resources::LoadJson(std::string_view path) const {
  const std::string text = LoadText(path);
  std::string error;
  std::optional<nlohmann::json> json = ParseJson<nlohmann::json>(text, &error);
  if (!json) throw ResourceError(fmt::format("Resource '{}' is not valid JSON: {}", path, error));
  return std::move(*json);
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  fs::path directory = root_;
  if (!prefix.empty()) {
    const auto relative = SafeRelative(prefix);
    if (!relative) return names;
    directory /= *relative;
  }
  std::error_code error;
  if (!fs::is_directory(directory, error)) return names;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string stem = entry.path().stem().string();
    names.push_back(prefix.empty() ? stem : prefix + "/" + stem);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace mg
