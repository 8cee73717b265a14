/*
 * Reads and writes objects as JSON through untyped pointers, one field at a time. A type's
 * description walks its fields, and each field either turns the object pointer into the address of
 * its value and hands that to a codec, or passes the whole object to a set of property functions.
 * A read context travels down with the calls, holding the current path and the errors, so a bad
 * value is recorded with its place and reading goes on. Faults in a description itself, such as a
 * repeated field name, throw std::logic_error while it is being built.
 */
#include "platform/reflect/TypeDescription.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/reflect/ParseJson.h"
#include "platform/reflect/TypeRegistry.h"

namespace mg {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string ReadResult::ToString() const {
  std::string text;
  for (const auto& error : errors) {
    if (!text.empty()) text += '\n';
    text += error.path.empty() ? error.message : error.path + ": " + error.message;
  }
  return text;
}

// Joins paths so that prefix "a" with "b" gives "a.b", with "[2]" gives "a[2]", and with an empty
// path stays "a". `other` must not be this same result, since push_back could move the errors
// being walked.
void ReadResult::Append(const ReadResult& other, std::string_view pathPrefix) {
  for (const auto& error : other.errors) {
    std::string path(pathPrefix);
    if (!path.empty() && !error.path.empty() && error.path.front() != '[') path += '.';
    path += error.path;
    errors.push_back({std::move(path), error.message});
  }
}

bool FieldMarkers::HasTag(std::string_view name) const { return TagValue(name).has_value(); }

// When a tag name occurs more than once, the first one wins.
std::optional<std::string> FieldMarkers::TagValue(std::string_view name) const {
  for (const auto& [tag, value] : tags)
    if (tag == name) return value;
  return std::nullopt;
}

ReadContext::ReadContext(const ReadOptions& options)
    : options_(options), registry_(options.registry ? options.registry : &TypeRegistry::Global()) {}

// The path is copied as it stands now, so the scopes naming the place must still be open when the
// error is added.
void ReadContext::Error(std::string message) { result_.errors.push_back({path_, std::move(message)}); }

// The length is taken before the dot is added, so it marks the path without the dot or the name.
ReadContext::PathScope ReadContext::Member(std::string_view name) {
  const std::size_t previous = path_.size();
  if (!path_.empty()) path_ += '.';
  path_ += name;
  return PathScope(*this, previous);
}

// An index takes no dot: element 3 of "items" is "items[3]", and a member inside it becomes
// "items[3].name".
ReadContext::PathScope ReadContext::Index(std::size_t index) {
  const std::size_t previous = path_.size();
  path_ += fmt::format("[{}]", index);
  return PathScope(*this, previous);
}

WriteContext::WriteContext(const WriteOptions& options)
    : options_(options), registry_(options.registry ? options.registry : &TypeRegistry::Global()) {}

FieldInfo::FieldInfo(const FieldBuilderBase& field, const std::type_info& owner, const ValueCodec& codec,
                     const Access& access)
    : name_(field.Name()),
      markers_(field.Markers()),
      codec_(&codec),
      address_(access.address),
      property_(access.property),
      defaults_(access.defaults) {
  // The accessor's bytes are copied into a fixed buffer inside the field, so the size check has to
  // come before the memcpy.
  if (access.accessorSize > kAccessorSize) throw std::logic_error("the accessor of field \"" + name_ + "\" is too large");
  if (access.accessorSize > 0) std::memcpy(accessor_, access.accessor, access.accessorSize);
  // A field reached by address needs both an equality function and a default object to compare
  // with; a property needs its own default test.
  const bool comparable = address_ ? codec.equal != nullptr && defaults_ != nullptr : property_->isDefault != nullptr;
  if (markers_.omitAtDefault && !comparable)
    throw std::logic_error("field \"" + name_ + "\" of " + reflect_detail::TypeName(owner) +
                           " cannot be left out at its default: its value cannot be compared or the type has "
                           "no default constructor");
}

// An empty key in the marker means the field's own name is the key.
std::optional<std::string> FieldInfo::ConfigKey() const {
  if (!markers_.configKey) return std::nullopt;
  return markers_.configKey->empty() ? name_ : *markers_.configKey;
}

bool FieldInfo::Read(void* object, const Json& value, ReadContext& context) const {
  if (value.is_null()) return true;
  if (address_) return codec_->read(address_(*this, object), value, context);
  return property_->read(*this, object, value, context);
}

// Differs from Read only in calling the readWhole functions; ReadText relies on it to set a field
// from text.
bool FieldInfo::ReadWhole(void* object, const Json& value, ReadContext& context) const {
  if (value.is_null()) return true;
  if (address_) return codec_->readWhole(address_(*this, object), value, context);
  return property_->readWhole(*this, object, value, context);
}

ReadResult FieldInfo::ReadText(void* object, std::string_view jsonText, const ReadOptions& options) const {
  ReadContext context(options);
  std::string error;
  const std::optional<Json> json = ParseJson(jsonText, &error);
  if (!json) {
    context.Error(std::move(error));
    return context.TakeResult();
  }
  // The returned bool can be dropped because the caller gets the errors from the context.
  ReadWhole(object, *json, context);
  return context.TakeResult();
}

Json FieldInfo::Write(const void* object, WriteContext& context) const {
  if (address_) return codec_->write(address_(*this, object), context);
  return property_->write(*this, object, context);
}

Json FieldInfo::Write(const void* object, const WriteOptions& options) const {
  WriteContext context(options);
  return Write(object, context);
}

// False also covers values that cannot be compared. Otherwise the same accessor is applied to this
// object and to the default one, and the two values are compared.
bool FieldInfo::IsDefault(const void* object) const {
  if (!address_) return property_->isDefault != nullptr && property_->isDefault(*this, object);
  if (codec_->equal == nullptr || defaults_ == nullptr) return false;
  return codec_->equal(address_(*this, object), address_(*this, defaults_()));
}

TypeDescription::TypeDescription(std::type_index type, std::vector<FieldInfo> fields)
    : type_(type), fields_(std::move(fields)) {
  // Only exact repeats are refused. Names differing just in capitals may coexist, and the lookups
  // prefer the exact spelling.
  std::unordered_set<std::string> names;
  for (const auto& field : fields_)
    if (!names.insert(field.Name()).second)
      throw std::logic_error("the field name \"" + field.Name() + "\" is used twice in " +
                             reflect_detail::TypeName(type));
}

const FieldInfo* TypeDescription::Find(std::string_view name) const {
  for (const auto& field : fields_)
    if (field.Name() == name) return &field;
  return nullptr;
}

const FieldInfo* TypeDescription::FindIgnoringCase(std::string_view name) const {
  if (const FieldInfo* exact = Find(name)) return exact;
  for (const auto& field : fields_)
    if (EqualsIgnoreCase(field.Name(), name)) return &field;
  return nullptr;
}

// Goes in the order of the fields, not of the JSON members. The result is false only when the JSON
// is not an object; a field that fails still gives true, with its error in the context.
bool TypeDescription::ReadObject(void* object, const Json& json, ReadContext& context) const {
  if (!json.is_object()) {
    context.Error(std::string("expected an object, got ") + json.type_name());
    return false;
  }
  for (const auto& field : fields_) {
    auto member = json.find(field.Name());
    if (member == json.end()) {
      // A member spelt with other capitals fills the field, unless it is the exact name of another field.
      for (auto it = json.begin(); it != json.end(); ++it) {
        // With fields "id" and "ID", input holding only "ID" fills the second and leaves "id"
        // missing.
        if (EqualsIgnoreCase(it.key(), field.Name()) && !Find(it.key())) {
          member = it;
          break;
        }
      }
    }
    if (member == json.end()) {
      // Only absence counts here: a required member given as null passes and keeps the object's
      // value.
      if (field.Markers().required) {
        auto scope = context.Member(field.Name());
        context.Error("is required");
      }
      continue;
    }
    auto scope = context.Member(field.Name());
    field.Read(object, *member, context);
  }
  if (context.Options().rejectUnknown) {
    for (auto it = json.begin(); it != json.end(); ++it) {
      // The lookup ignores case, so a second spelling of a known field is not reported, even if
      // its value went unused.
      if (FindIgnoringCase(it.key()) != nullptr) continue;
      auto scope = context.Member(it.key());
      context.Error("unknown field");
    }
  }
  return true;
}

Json TypeDescription::WriteObject(const void* object, WriteContext& context) const {
  Json json = Json::object();
  for (const auto& field : fields_) {
    if (field.Markers().readOnly) continue;
    // Tested before writing, so a field left out costs no conversion.
    if (field.Markers().omitAtDefault && field.IsDefault(object)) continue;
    Json value = field.Write(object, context);
    if (value.is_null()) continue;
    json[field.Name()] = std::move(value);
  }
  return json;
}

namespace reflect_detail {

void AppendField(std::vector<FieldInfo>& fields, const FieldBuilderBase& field, const std::type_info& owner,
                 const ValueCodec& codec, const FieldInfo::Access& access) {
  fields.emplace_back(field, owner, codec, access);
}

// __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
// name is used.
std::string TypeName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// A direct cast would turn 0.1f into about 0.10000000149; going through text gives the double
// nearest 0.1.
double FloatAsDouble(float value) {
  // fmt gives the shortest text that reads back as this float, so 0.1f is written "0.1".
  const std::string text = fmt::format("{}", value);
  return std::strtod(text.c_str(), nullptr);
}

// The spelling must match exactly, including capitals. Anything else, numbers included, gives
// nullopt.
std::optional<double> NonFiniteFromText(const Json& json) {
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

// Call only with NaN or an infinity: a finite value would also come out as one of the infinity
// names.
Json NonFiniteToText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace reflect_detail
}  // namespace mg

namespace mg {

// The error gets an empty path because it concerns the whole text, and errors already in `result`
// are kept.
std::optional<Json> ParseJsonText(std::string_view text, ReadResult& result) {
  std::string error;
  std::optional<Json> json = ParseJson(text, &error);
  if (!json) result.errors.push_back({"", std::move(error)});
  return json;
}

}  // namespace mg
