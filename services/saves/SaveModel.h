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

}  // namespace mg
