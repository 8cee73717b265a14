#pragma once
// Filling a configuration object key by key through its field description, the
// same one the remote configuration fills it through. A configured property is a
// getter/setter pair whose setter checks the value and throws
// std::invalid_argument to refuse it, so a refused value never replaces the one
// held, whichever way the value came in (and the remote filler then falls back to
// the packaged default of the key).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigDefaults.h"
#include "platform/log/Log.h"
#include "platform/reflect/JsonReflect.h"

namespace mg {

/// The configuration keys of T's fields, in declaration order.
template <Described T>
std::vector<std::string> ConfigKeysOf() {
  std::vector<std::string> keys;
  for (const FieldInfo& field : DescriptionOf<T>().Fields())
    if (auto key = field.ConfigKey()) keys.push_back(*key);
  return keys;
}

/// The field of T that the configuration key fills, or null.
template <Described T>
const FieldInfo* FieldOfConfigKey(std::string_view key) {
  for (const FieldInfo& field : DescriptionOf<T>().Fields())
    if (field.ConfigKey() == key) return &field;
  return nullptr;
}

/// Reads one key's JSON text into the field of `object` that the key fills. The text
/// stands for the whole value: members it leaves out read as zero or empty, as in a
/// new object. A text that does not parse, is null, does not fit the field or that
/// the field's setter refuses logs one error and leaves the field as it was; false
/// then, and for a key T does not have (`owner` names T in that message).
template <Described T>
bool SetConfigFromJson(T& object, std::string_view key, std::string_view text, std::string_view owner) {
  const FieldInfo* field = FieldOfConfigKey<T>(key);
  if (field == nullptr) {
    LogErrorF("configuration key \"{}\" is not a {} key", key, owner);
    return false;
  }
  try {
    ReadResult parse;
    const std::optional<Json> json = ParseJsonText(text, parse);
    if (!json) throw std::invalid_argument(parse.ToString());
    if (json->is_null()) throw std::invalid_argument("the value is null");
    // Read into a new object first, so what the text leaves out takes the new
    // object's values rather than the ones held now.
    T fresh{};
    ReadContext context;
    field->ReadWhole(&fresh, *json, context);
    if (context.ErrorCount() != 0) throw std::invalid_argument(context.Result().ToString());
    ReadContext copy;
    if (!field->ReadWhole(&object, field->Write(&fresh), copy) || copy.ErrorCount() != 0)
      throw std::logic_error(fmt::format("the value of \"{}\" does not read back: {}", key, copy.Result().ToString()));
    return true;
  } catch (const std::exception& e) {
    LogErrorF("configuration \"{}\" refused: {}", key, e.what());
    return false;
  }
}

/// Sets every key of T from the packaged defaults, "Configs/<key>" of `resources`, read by the
/// loader the configuration service uses. A missing default logs an error and leaves its field
/// as it was.
template <Described T>
void LoadConfigDefaults(T& object, const Resources& resources, std::string_view owner) {
  const auto defaults = LoadConfigDefaults(resources, "Configs");
  for (const std::string& key : ConfigKeysOf<T>()) {
    const std::string* text = nullptr;
    if (defaults) {
      if (const auto found = defaults->find(key); found != defaults->end()) text = &found->second;
    }
    if (text == nullptr) {
      LogErrorF("configuration default Configs/{} is missing", key);
      continue;
    }
    SetConfigFromJson(object, key, *text, owner);
  }
}

}  // namespace mg
