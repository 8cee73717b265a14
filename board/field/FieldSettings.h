#pragma once
// Holds the board's settings asset, read once from "Settings/FieldSettingsData" through the
// injected Resources when the container makes it (bound once, so every view sees the same data).
// Unlike the other settings holders it always has a layout: the built-in one stands in for an
// asset that is missing or refused, so a board can always be laid out.
#include <string>
#include <string_view>

#include "board/field/FieldSettingsData.h"
#include "platform/di/Inject.h"
#include "platform/scene/Resources.h"

namespace mg {

class FieldSettings : public Injectable {
 public:
  /// The resource path of the asset.
  static constexpr std::string_view kPath = "Settings/FieldSettingsData";

  /// The asset; until Load succeeds, one built-in seven-by-seven layout.
  FieldSettingsData Data = BuiltInData();

  /// Reads "Settings/FieldSettingsData" of `resources`. A missing or refused asset logs an
  /// error and keeps the layouts held (the built-in one at first); false then.
  bool Load(const Resources& resources);

  /// The layout of that exact name, else the first (with a warning).
  const FieldModel& GetFieldByName(std::string_view name) const { return Data.GetFieldByName(name); }

  /// One layout "Default": 7 columns, 3 defence rows, 7 enemy rows.
  static FieldSettingsData BuiltInData();

 protected:
  void PostConstruct() override;

 private:
  Inject<Resources> resources;
  MG_INJECT(resources)
};

}  // namespace mg
