#include "platform/ui/UiFields.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Hex.h"

namespace mg {

UiFields::UiFields(const nlohmann::json& fields, const Component& owner) : fields_(fields), owner_(owner) {
  if (!fields_.is_object() && !fields_.is_null()) throw std::invalid_argument("'fields' must be a JSON object");
}

bool UiFields::Has(std::string_view key) const { return fields_.is_object() && fields_.contains(key); }

const nlohmann::json* UiFields::Raw(std::string_view key) {
  if (!fields_.is_object()) return nullptr;
  auto found = fields_.find(key);
  if (found == fields_.end()) return nullptr;
  read_.emplace(key);
  return &*found;
}

void UiFields::Fail(std::string_view key, std::string_view expected) const {
  throw std::invalid_argument(fmt::format("field '{}' must be {}", key, expected));
}

bool UiFields::EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

void UiFields::Read(std::string_view key, bool& out) {
  const nlohmann::json* value = Raw(key);
  if (value == nullptr) return;
  if (!value->is_boolean()) Fail(key, "true or false");
  out = value->get<bool>();
}

void UiFields::Read(std::string_view key, int& out) {
  const nlohmann::json* value = Raw(key);
  if (value == nullptr) return;
  if (!value->is_number_integer()) Fail(key, "a whole number");
  out = value->get<int>();
}

void UiFields::Read(std::string_view key, float& out) {
  const nlohmann::json* value = Raw(key);
  if (value == nullptr) return;
  if (!value->is_number()) Fail(key, "a number");
  out = value->get<float>();
}

void UiFields::Read(std::string_view key, std::string& out) {
  const nlohmann::json* value = Raw(key);
  if (value == nullptr) return;
  if (!value->is_string()) Fail(key, "a text");
  out = value->get<std::string>();
}

void UiFields::Read(std::string_view key, glm::vec2& out) {
  const nlohmann::json* value = Raw(key);
  if (value == nullptr) return;
  if (value->is_number()) {
    out = glm::vec2(value->get<float>());
    return;
  }
  if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
    Fail(key, "[x, y] or one number");
  }
  out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
}

void UiFields::Read(std::string_view key, Color& out) {
  const nlohmann::json* value = Raw(key);
  if (value == nullptr) return;
  if (value->is_string()) {
    if (auto parsed = Color::Parse(value->get<std::string>())) {
      out = *parsed;
      return;
    }
  } else if (value->is_array() && (value->size() == 3 || value->size() == 4)) {
    float c[4] = {0, 0, 0, 1};
    bool ok = true;
    for (size_t i = 0; i < value->size(); ++i) {
      if (!(*value)[i].is_number()) ok = false;
      else c[i] = (*value)[i].get<float>();
    }
    if (ok) {
      out = Color(c[0], c[1], c[2], c[3]);
      return;
    }
  }
  Fail(key, "a colour \"#RRGGBBAA\" (or \"#RRGGBB\", or [r, g, b, a] in 0..1)");
}

Transform* UiFields::ReadPath(std::string_view key) {
  std::string path;
  if (!Has(key)) return nullptr;
  Read(key, path);
  Transform* found = FindRelative(owner_.transform(), path);
  if (found == nullptr) Fail(key, fmt::format("the path of an object (nothing at '{}')", path));
  return found;
}

void UiFields::Finish() {
  if (!fields_.is_object()) return;
  for (const auto& [key, value] : fields_.items()) {
    if (read_.count(key) == 0) {
      const std::string type = ComponentRegistry::NameOf(owner_);
      LogWarningF("Layout: component '{}' on '{}' has no field '{}' (ignored)", type, owner_.gameObject().Name(), key);
    }
  }
}

Transform* FindRelative(Transform& from, std::string_view path) {
  Transform* at = &from;
  while (at != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      at = at->Parent();
      continue;
    }
    Transform* next = nullptr;
    for (int i = 0; i < at->ChildCount(); ++i) {
      Transform& child = at->GetChild(i);
      if (!child.gameObject().IsDestroyed() && child.gameObject().Name() == step) {
        next = &child;
        break;
      }
    }
    at = next;
  }
  return at;
}

std::string ColorToHex(const Color& color) {
  const Color32 c = color.ToColor32();
  std::string text = "#";
  for (std::uint8_t channel : {c.r, c.g, c.b, c.a}) AppendHexByte(text, channel, HexCase::Upper);
  return text;
}

}  // namespace mg
