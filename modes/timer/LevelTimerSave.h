#pragma once
// The play-time tracker's save member "LevelTimer": the counters at the last save (written,
// not read back: each launch counts from 0) and the first start of the game.
#include <string_view>

#include "platform/reflect/Field.h"
#include "platform/reflect/IsoTime.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct LevelTimerSave : IComponentSave {
  static constexpr std::string_view SaveName = "LevelTimer";
  float PlayTime = 0;
  float AdTime = 0;
  float TotalTime = 0;
  /// Set to the clock's now when the tracker makes a first start's record.
  UtcTime FirstOpen{};

  static auto Describe() {
    return Fields(Field("PlayTime", &LevelTimerSave::PlayTime), Field("AdTime", &LevelTimerSave::AdTime),
                  Field("TotalTime", &LevelTimerSave::TotalTime), Field("FirstOpen", &LevelTimerSave::FirstOpen));
  }
};

}  // namespace mg
