#pragma once
// The Endless mode's save member "EndlessMode": the best score and attempts, and the run in
// progress (wave, board, boss fight, freeze, ability counters, the last-chance prompt).
#include <optional>
#include <string_view>

#include "board/field/SerializedGameField.h"
#include "core/contracts/BossFightSave.h"
#include "modes/snapshot/SerializedGameFieldJson.h"
#include "platform/reflect/Field.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct EndlessModeSaveData : IComponentSave {
  static constexpr std::string_view SaveName = "EndlessMode";

  /// The saved run's wave as its score; 0 after a reset.
  int Score = 0;
  /// The best score of finished runs.
  int BestScore = 0;
  /// Carried by the format; always 0.
  int Currency = 0;
  int Wave = 0;
  /// Turns the saved run has completed; stored with each completed turn. A record written
  /// before the count existed reads 0.
  int TurnsPlayed = 0;
  /// The saved run's board; none when no run is saved.
  std::optional<SerializedGameField> gameField;
  int CurrentAttemptGemsCollected = 0;
  /// Endless runs begun since the first start; never reset.
  int CurrentAttempt = 0;
  int RewindsMadeAd = 0;
  /// Never lowered.
  int SpawnLevelMax = 0;
  std::optional<mg::BossFightSave> BossFightSave;
  int AddKeyUseCount = 0;
  int FreezeUseCount = 0;
  int HalveHPUseCount = 0;
  int FreezeFreeUseCount = 0;
  int AddKeyFreeUseCount = 0;
  int HalveHPFreeUseCount = 0;
  /// The run stopped at the last-chance prompt.
  bool LastChance = false;
  int FreezingTurns = 0;
  bool IsHeadstart = false;
  /// Once set, never cleared.
  bool CheaterFlag = false;

  static auto Describe() {
    using D = EndlessModeSaveData;
    return Fields(Field("Score", &D::Score), Field("BestScore", &D::BestScore), Field("Currency", &D::Currency),
                  Field("Wave", &D::Wave), Field("TurnsPlayed", &D::TurnsPlayed), Field("gameField", &D::gameField),
                  Field("CurrentAttemptGemsCollected", &D::CurrentAttemptGemsCollected),
                  Field("CurrentAttempt", &D::CurrentAttempt), Field("RewindsMadeAd", &D::RewindsMadeAd),
                  Field("SpawnLevelMax", &D::SpawnLevelMax), Field("BossFightSave", &D::BossFightSave),
                  Field("AddKeyUseCount", &D::AddKeyUseCount), Field("FreezeUseCount", &D::FreezeUseCount),
                  Field("HalveHPUseCount", &D::HalveHPUseCount), Field("FreezeFreeUseCount", &D::FreezeFreeUseCount),
                  Field("AddKeyFreeUseCount", &D::AddKeyFreeUseCount),
                  Field("HalveHPFreeUseCount", &D::HalveHPFreeUseCount), Field("LastChance", &D::LastChance),
                  Field("FreezingTurns", &D::FreezingTurns), Field("IsHeadstart", &D::IsHeadstart),
                  Field("CheaterFlag", &D::CheaterFlag));
  }
};

}  // namespace mg
