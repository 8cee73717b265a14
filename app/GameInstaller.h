#pragma once
// The game module, "Game": every service of the board, the game modes and the run's screens
// as single instances for the application's life, the game's signals, its signal-to-command
// table, its configuration objects and save records. Its initializer, run as the game scene
// starts, prepares the game's saveable logic components and starts the theme music.
//
// A row whose module is not built yet binds the stand-in in the same slot, in one line, so
// the module that comes replaces that line and nothing else.
#include <memory>
#include <string>

#include "board/sounds/TrellgardSounds.h"
#include "modes/endless/EndlessModeSaveManager.h"
#include "modes/session/GameManager.h"
#include "core/installers/AddonInstaller.h"
#include "core/installers/ILogicComponentInitializer.h"
#include "modes/timer/LevelTimerProvider.h"
#include "platform/di/Inject.h"
#include "ui/rewards/InterstitialAchievementProvider.h"

namespace mg {

class GameInstaller final : public AddonInstaller {
 public:
  static constexpr const char* ModuleName = "Game";

  class Installer final : public ILogicComponentInitializer {
    Inject<mg::GameManager> GameManager;
    Inject<EndlessModeSaveManager> EndlessModeSave;
    Inject<mg::TrellgardSounds> TrellgardSounds;
    Inject<LevelTimerProvider> LevelTimer;
    Inject<mg::InterstitialAchievementProvider> InterstitialAchievementProvider;
    MG_INJECT(GameManager, EndlessModeSave, TrellgardSounds, LevelTimer, InterstitialAchievementProvider)

   public:
    /// Prepares the game's logic components in their fixed order, plays the theme, then
    /// prepares the in-play achievement rewards.
    void Prepare() override;
  };

  std::string Name() const override { return ModuleName; }
  /// A new initializer each time it is read.
  std::shared_ptr<ILogicComponentInitializer> LogicInitializer() override { return std::make_shared<Installer>(); }

 protected:
  /// The bindings in the table's order, then BindCommands(), the configuration objects and
  /// the save records.
  void InstallBindings() override;

 private:
  void BindCommands();
};

}  // namespace mg
