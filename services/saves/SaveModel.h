#pragma once
// The in-memory model of one save: a header and one record per member.
#include <memory>
#include <stdexcept>
#include <vector>

#include "services/saves/ComponentSave.h"
#include "services/saves/Saveable.h"

namespace mg {

/// Version numbers of the save document.
struct Serialization {
  /// The version every header this build writes carries.
  static constexpr int CurrentVersion = 8;
  /// Saves older than this are dropped.
  static constexpr int MinimumVersion = 5;
};

struct SerializationHeader {
  SerializationHeader() = default;
  explicit SerializationHeader(SaveTime timestamp, int version = Serialization::CurrentVersion)
      : SaveTimestamp(timestamp), Version(version) {}
  /// When the save was taken (UTC).
  SaveTime SaveTimestamp{};
  int Version = Serialization::CurrentVersion;
};

struct SaveModel {
  SerializationHeader Header;
  /// One record per member, in member order.
  std::vector<std::shared_ptr<IComponentSave>> Components;
  /// The version the file was written with, before the version steps ran.
  int SourceVersion = Serialization::CurrentVersion;

  SaveTime TimeStamp() const { return Header.SaveTimestamp; }
  /// True when the header's version is above this build's.
  bool CameFromNewBuild() const { return Header.Version > Serialization::CurrentVersion; }
  /// True when the file was older than the oldest version the steps take, so its members were dropped.
  bool WasTooOldToConvert() const { return SourceVersion < Serialization::MinimumVersion; }
  /// The first record of type T; std::out_of_range when there is none.
  template <typename T>
  const T& Get() const {
    for (const auto& component : Components)
      if (auto* record = dynamic_cast<const T*>(component.get())) return *record;
    throw std::out_of_range("The save holds no record of the asked type");
  }
};

/// One save as the start-up sees it.
class SaveData {
 public:
  virtual ~SaveData() = default;
  SaveData(std::shared_ptr<SaveModel> model, bool hasErrors) : Result(std::move(model)), HasErrors(hasErrors) {}

  std::shared_ptr<SaveModel> Result;
  bool HasErrors = false;

  virtual bool IsLocalSave() const { return false; }
  virtual bool IsInitial() const { return false; }
  /// True without a model or with a model of no records.
  bool IsEmpty() const { return !Result || Result->Components.empty(); }
  bool SaveCameFromNewerBuild() const { return Result && Result->CameFromNewBuild(); }
};

/// The save of a first start: no model, no errors.
class InitialSaveData final : public SaveData {
 public:
  InitialSaveData() : SaveData(nullptr, false) {}
  bool IsInitial() const override { return true; }
};

/// A save read from the save file or just taken for writing.
class LocalSaveData final : public SaveData {
 public:
  explicit LocalSaveData(std::shared_ptr<SaveModel> model, bool hasErrors = false)
      : SaveData(std::move(model), hasErrors) {}
  bool IsLocalSave() const override { return true; }
};

/// A save from elsewhere (no such source exists yet).
class RemoteSaveData final : public SaveData {
 public:
  explicit RemoteSaveData(std::shared_ptr<SaveModel> model, bool hasErrors = false)
      : SaveData(std::move(model), hasErrors) {}
};

/// What reading the save gave: a model, nothing (a new player) or an unreadable save.
struct SaveParsingResult {
  std::shared_ptr<SaveModel> Model;
  bool HasErrors = false;
  bool IsEmpty() const { return !Model; }
  static SaveParsingResult Empty() { return {}; }
  static SaveParsingResult Corrupted() { return {nullptr, true}; }
};

}  // namespace mg
