#include "services/saves/SaveParser.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <typeindex>

#include "platform/bson/Bson.h"
#include "platform/reflect/IsoTime.h"
#include "services/saves/SaveDocument.h"
#include "services/saves/SaveModel.h"

namespace mg {

Json SaveParser::HeaderToJson(const SerializationHeader& header) {
  Json json = Json::object();
  json["saveDate"] = BsonDateTime<Json>(ToUnixMilliseconds(header.SaveTimestamp));
  json["serializationVersion"] = header.Version;
  return json;
}

std::optional<int> SaveParser::ReadVersion(const Json& version) {
  if (version.is_number_integer()) {
    const auto value = version.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
  }
  if (version.is_string()) {
    const auto& text = version.get_ref<const std::string&>();
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

SerializationHeader SaveParser::HeaderFromJson(const Json& header) {
  if (!header.is_object()) throw SaveFormatError("The save header is not an object");
  SerializationHeader result;
  auto date = header.find("saveDate");
  if (date != header.end()) {
    std::optional<SaveTime> time;
    if (auto ms = BsonDateTimeMs(*date))
      time = FromUnixMilliseconds(*ms);
    else if (date->is_string())
      time = ParseIsoUtc(date->get_ref<const std::string&>());
    else if (date->is_number_integer())
      time = FromUnixMilliseconds(date->get<std::int64_t>());
    else if (auto tagged = JsonDateTimeValue(*date))
      time = *tagged;
    if (!time) throw SaveFormatError("The save header's date is malformed: " + date->dump());
    result.SaveTimestamp = *time;
  }
  auto version = header.find("serializationVersion");
  if (version != header.end()) {
    auto value = ReadVersion(*version);
    if (!value) throw SaveFormatError("The save header's version is malformed: " + version->dump());
    result.Version = *value;
  }
  return result;
}

Json SaveParser::ToJson(const SaveModel& model) const {
  Json document = Json::object();
  document[SaveHeaderKey] = HeaderToJson(model.Header);
  for (const auto& component : model.Components) {
    if (!component) throw std::logic_error("A save holds an empty record");
    const SaveRecordType* type = Types().Find(std::type_index(typeid(*component)));
    if (!type) throw std::logic_error(std::string("A save record has no save name: ") + typeid(*component).name());
    Json record = type->Write(*component);
    TaggedDatesToDocument(record);
    document[type->Name] = std::move(record);
  }
  return document;
}

std::shared_ptr<SaveModel> SaveParser::FromJson(const Json& document, SaveTime now) const {
  if (!document.is_object()) throw SaveFormatError("The save document is not an object");
  auto model = std::make_shared<SaveModel>();
  bool haveHeader = false;
  std::vector<std::type_index> order;
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() == SaveHeaderKey) {
      if (haveHeader) throw SaveFormatError("Duplicate header in save file");
      model->Header = HeaderFromJson(it.value());
      haveHeader = true;
      continue;
    }
    const SaveRecordType* type = Types().Find(it.key());
    if (!type) continue;
    Json value = it.value();
    DocumentDatesToTagged(value);
    auto record = type->Read(value);
    bool replaced = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i] == type->Type) {
        model->Components[i] = record;
        replaced = true;
      }
    }
    if (!replaced) {
      order.push_back(type->Type);
      model->Components.push_back(std::move(record));
    }
  }
  if (!haveHeader) model->Header = SerializationHeader(now);
  return model;
}

}  // namespace mg
