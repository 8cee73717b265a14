#pragma once
// Shows the level style of the current wave: the style changes every n waves, n being how
// often the Endless sequence's mega boss comes, once that boss has been beaten.
//
// Template type "LevelBackgroundView"; fields: locations (template paths; the first is shown
// when the view starts, until the field is first built).
#include <string>
#include <vector>

#include "board/field/IEnemyField.h"
#include "board/styles/LevelStyleConfig.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "core/context/ContextView.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IDailyChallengeModeInfo.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/contracts/IGameModeSelector.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"

namespace mg {

class LevelBackgroundView : public ContextView {
 public:
  Inject<IBossFightProvider> BossFightProvider;
  Inject<IEnemyField> Field;
  Inject<mg::AttackersSpawnerConfig> AttackersSpawnerConfig;
  Inject<IEndlessModeInfo> EndlessModeInfo;
  Inject<IDailyChallengeModeInfo> DailyChallengeModeInfo;
  Inject<IGameModeSelector> GameModeSelector;
  Inject<mg::LevelStyleConfig> LevelStyleConfig;

  std::vector<std::string> locations;
  /// The background shown now; invalid when none.
  Handle<GameObject> currentLocation;

  /// The active mode's wave.
  int Wave() const;
  /// Waves per style: the SpawnPerTurn of the Endless sequence's mega boss (0 when unknown).
  int StyleInterval() const;

  /// Replaces the background with the style of `index` and dresses the field in it.
  void SetStyle(int index);
  void ResetLocation() { SetStyle(0); }
  /// After a beaten mega boss or a restart: the style of the wave to come.
  void ChangeLocation();
  /// After the field was built: the style of the wave being played.
  void SetLocation();

  static auto Describe() { return mg::Fields(mg::Field("locations", &LevelBackgroundView::locations)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void ViewStart() override;
  void OnDestroy() override;

 private:
  MG_INJECT(BossFightProvider, Field, AttackersSpawnerConfig, EndlessModeInfo, DailyChallengeModeInfo,
            GameModeSelector, LevelStyleConfig)

  /// wave / StyleInterval(), truncated; 0 for an interval of 0.
  int StyleIndexOf(int wave) const;

  int buildFieldListener_ = -1;
};

}  // namespace mg
