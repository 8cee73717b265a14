#include "core/icons/Icons.h"

#include "core/icons/DefaultIcons.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg {

namespace {
struct Entry {
  std::type_index type;
  std::shared_ptr<const void> asset;  // null for an asset that was missing
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

std::optional<Json> Icons::LoadAsset(const Resources& resources, const std::string& path) {
  std::optional<std::string> text;
  try {
    text = resources.TryLoadText(path);
  } catch (const std::exception& error) {
    LogErrorF("Icons {} could not be read: {}", path, error.what());
    return std::nullopt;
  }
  if (!text) {
    LogWarningF("Icons {} are missing", path);
    return std::nullopt;
  }
  ReadResult result;
  std::optional<Json> json = ParseJsonText(*text, result);
  if (!json || !json->is_object()) {
    LogErrorF("Icons {} could not be read: {}", path, json ? "not a JSON object" : result.ToString());
    return std::nullopt;
  }
  return json;
}

void Icons::ReportErrors(const std::string& path, const ReadResult& result) {
  if (!result.Ok()) LogErrorF("Icons {}: values left empty: {}", path, result.ToString());
}

void Icons::Add(std::type_index type, std::shared_ptr<const void> asset) { Entries().push_back({type, std::move(asset)}); }

const void* Icons::Find(std::type_index type) {
  for (const Entry& entry : Entries())
    if (entry.type == type && entry.asset) return entry.asset.get();
  return nullptr;
}

std::optional<std::string> Icons::NullImage() {
  if (const DefaultIcons* icons = Get<DefaultIcons>()) return icons->NullIcon;
  return std::nullopt;
}

std::size_t Icons::Count() { return Entries().size(); }

void Icons::ClearForTests() { Entries().clear(); }

}  // namespace mg
