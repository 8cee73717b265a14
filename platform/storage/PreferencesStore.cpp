#include "platform/storage/PreferencesStore.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/reflect/ParseJson.h"

namespace mg {

namespace {
constexpr const char* kSpecialFloat = "$float";
}  // namespace

PreferencesStore::PreferencesStore(IFileStorage& storage, std::string fileName, Clock utcNow)
    : storage_(storage), fileName_(std::move(fileName)), utcNow_(std::move(utcNow)) {
  CheckStoragePath("Preferences", fileName_);
  if (!utcNow_) utcNow_ = [] { return std::chrono::system_clock::now(); };
  Load();
}

void PreferencesStore::Load() {
  std::string text;
  try {
    if (!storage_.Exists(fileName_)) return;
    text = storage_.ReadText(fileName_);
  } catch (const StorageError& error) {
    KeepAside(error.what());
    return;
  }
  std::string error;
  const std::optional<Json> parsed = ParseJson(text, &error);
  if (!parsed) {
    KeepAside(error);
    return;
  }
  const Json& json = *parsed;
  if (!json.is_object()) {
    KeepAside(std::string("expected an object, got ") + json.type_name());
    return;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const Json& value = it.value();
    if (value.is_string()) {
      values_[it.key()] = value.get<std::string>();
    } else if (int number = 0; value.is_number_integer() && ReadJson(value, number).Ok()) {
      values_[it.key()] = number;
    } else if (value.is_number_float()) {
      values_[it.key()] = static_cast<float>(value.get<double>());
    } else if (float special = 0; value.is_object() && value.size() == 1 && value.contains(kSpecialFloat) &&
                                  ReadJson(value[kSpecialFloat], special).Ok()) {
      values_[it.key()] = special;
    } else {
      LogWarningF("Preference \"{}\" in {} holds {} and is ignored", it.key(), fileName_, value.dump());
    }
  }
}

void PreferencesStore::KeepAside(const std::string& reason) {
  // "2024-05-01T12:00:00.123Z" becomes "20240501T120000Z".
  std::string stamp;
  for (char c : FormatIsoUtc(utcNow_()).substr(0, 19))
    if (c != '-' && c != ':') stamp += c;
  const std::string kept = fileName_ + ".corrupt-" + stamp + "Z";
  std::string target = kept;
  try {
    for (int n = 1; storage_.Exists(target); ++n) target = fmt::format("{}-{}", kept, n);
    storage_.Move(fileName_, target);
    storage_.FsyncFolder(StorageFolderOf(fileName_));
    LogErrorF("Preferences file {} is unreadable ({}); kept as {}, starting with no preferences", fileName_, reason,
              target);
  } catch (const StorageError& error) {
    LogErrorF("Preferences file {} is unreadable ({}) and could not be kept aside ({}); starting with no preferences",
              fileName_, reason, error.what());
  }
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it != values_.end())
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
  return std::string(defaultValue);
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it != values_.end())
    if (const auto* value = std::get_if<int>(&it->second)) return *value;
  return defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it != values_.end())
    if (const auto* value = std::get_if<float>(&it->second)) return *value;
  return defaultValue;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PreferencesStore::SetInt(std::string_view key, int value) { Put(key, value); }

void PreferencesStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void PreferencesStore::Put(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // Every start sets some values to what they already are: no change, so nothing to write.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  dirty_ = true;
}

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferencesStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PreferencesStore::Save() {
  if (batchDepth_ > 0) {
    saveWanted_ = saveWanted_ || dirty_;
    return true;
  }
  return Flush();
}

PreferencesStore::SaveBatch::~SaveBatch() {
  if (--store_.batchDepth_ != 0 || !store_.saveWanted_) return;
  try {
    store_.Flush();
  } catch (...) {
    LogCurrentException("saving the preferences");
  }
}

bool PreferencesStore::Flush() {
  saveWanted_ = false;
  if (!dirty_) return true;
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      json[key] = *text;
    } else if (const auto* number = std::get_if<int>(&value)) {
      json[key] = *number;
    } else {
      // A whole float is written "2.0", so it reads back as a float and not an int. JSON numbers
      // cannot hold NaN or infinities, which are wrapped instead.
      const float f = std::get<float>(value);
      json[key] = std::isfinite(f) ? WriteJson(f) : Json{{kSpecialFloat, WriteJson(f)}};
    }
  }
  const std::string text = json.dump(2);
  try {
    storage_.WriteAtomic(fileName_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (const StorageError& error) {
    LogErrorF("Could not save the preferences: {}", error.what());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace mg
