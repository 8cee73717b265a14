#include "services/saves/SavePipeline.h"

#include "platform/bson/Bson.h"
#include "platform/log/Log.h"
#include "services/saves/SaveDocument.h"
#include "services/saves/SaveModel.h"
#include "services/saves/SaveParser.h"
#include "services/saves/SaveParsingResult.h"

namespace mg {

Json SavePipeline::ReadDocument(std::span<const std::uint8_t> bytes) const {
  Json document = packer_->Unpack(bytes);
  converter_->ConvertToLatest(document);
  return document;
}

std::shared_ptr<SaveModel> SavePipeline::Parse(std::span<const std::uint8_t> bytes, SaveTime now) const {
  Json document = packer_->Unpack(bytes);
  // The steps may drop the header, and with it the version the file was written with.
  std::optional<int> written;
  if (document.is_object() && document.contains(SaveHeaderKey)) {
    const Json& header = document[SaveHeaderKey];
    if (header.is_object() && header.contains("serializationVersion"))
      written = SaveParser::ReadVersion(header["serializationVersion"]);
  }
  converter_->ConvertToLatest(document);
  auto model = parser_->FromJson(document, now);
  FreeDocument(document);  // a large save's tree frees much faster this way than by its destructor
  if (written) model->SourceVersion = *written;
  return model;
}

std::string SavePipeline::ToJson(const SaveModel& model) const { return parser_->ToJson(model).dump(2); }

SaveParsingResult SavePipeline::GetSaveModel(ISaveIoReader& reader, const std::string& key, SaveTime now) const {
  struct Candidate {
    std::string name;
    std::shared_ptr<SaveModel> model;
  };
  std::vector<std::string> unreadable;
  bool anyFile = false;

  auto tryOne = [&](const std::string& name, auto&& readBytes) -> std::shared_ptr<SaveModel> {
    try {
      auto bytes = readBytes();
      if (!bytes) return nullptr;
      anyFile = true;
      return Parse(*bytes, now);
    } catch (const std::exception& error) {
      anyFile = true;
      LogErrorF("Error while processing save by {}: {} ({})", reader.Describe(), error.what(), name);
      unreadable.push_back(name);
      return nullptr;
    }
  };

  const std::string mainName = "save.dat";
  std::optional<Candidate> chosen;
  if (auto model = tryOne(mainName, [&] { return reader.Read(key); })) {
    chosen = Candidate{mainName, std::move(model)};
  } else {
    for (const std::string& name : reader.FallbackNames()) {
      auto model = tryOne(name, [&] { return reader.ReadFallback(name); });
      if (model && (!chosen || model->TimeStamp() > chosen->model->TimeStamp())) chosen = Candidate{name, model};
    }
    if (chosen) LogWarningF("The save was missing or unreadable; took the copy {}", chosen->name);
  }

  std::string keepTakenAs;
  if (chosen && chosen->model->CameFromNewBuild()) {
    keepTakenAs = "newer";
    LogWarningF("The save is of version {}, newer than this build's {}; it is kept aside before it is replaced",
                chosen->model->Header.Version, Serialization::CurrentVersion);
  } else if (chosen && chosen->model->WasTooOldToConvert()) {
    keepTakenAs = "older";
    LogWarningF("The save {} is of version {}, below the oldest version this build takes ({}): the player starts "
                "afresh, and the file is kept aside before it is replaced",
                chosen->name, chosen->model->SourceVersion, Serialization::MinimumVersion);
  }
  reader.OnReadOutcome(chosen ? chosen->name : std::string(), unreadable, keepTakenAs);
  if (chosen) return SaveParsingResult{chosen->model, false};
  return anyFile ? SaveParsingResult::Corrupted() : SaveParsingResult::Empty();
}

}  // namespace mg
