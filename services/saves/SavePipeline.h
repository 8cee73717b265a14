#pragma once
// Reads the save: bytes, unpacked document, version steps, model. When the current
// save is missing or unreadable, the other copies the reader offers are tried and the
// newest that reads is taken.
#include <memory>
#include <string>

#include "services/saves/ISaveConverter.h"
#include "services/saves/ISaveIoReader.h"
#include "services/saves/ISaveParser.h"
#include "services/saves/SaveModel.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveParsingResult.h"

namespace mg {

class SavePipeline {
 public:
  SavePipeline(std::shared_ptr<const ISavePacker> packer, std::shared_ptr<const ISaveConverter> converter,
               std::shared_ptr<const ISaveParser> parser)
      : packer_(std::move(packer)), converter_(std::move(converter)), parser_(std::move(parser)) {}

  /// The model of the save `reader` holds: a model, Empty (no save anywhere) or Corrupted (copies exist
  /// and none reads). Every failure is logged; nothing throws.
  SaveParsingResult GetSaveModel(ISaveIoReader& reader, const std::string& key, SaveTime now) const;

  /// One file's bytes to a model; throws on anything unreadable.
  std::shared_ptr<SaveModel> Parse(std::span<const std::uint8_t> bytes, SaveTime now) const;
  /// One file's bytes to the converted document; throws on anything unreadable.
  Json ReadDocument(std::span<const std::uint8_t> bytes) const;

  /// The model as indented JSON text (support dumps).
  std::string ToJson(const SaveModel& model) const;

 private:
  std::shared_ptr<const ISavePacker> packer_;
  std::shared_ptr<const ISaveConverter> converter_;
  std::shared_ptr<const ISaveParser> parser_;
};

}  // namespace mg
