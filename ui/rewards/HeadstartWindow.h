#pragma once
// The head start offered when an Endless run begins: for a rewarded ad the run starts at a later
// wave, with a stronger defender and extra defenders on the grid. The offer is read from the
// head start for the player's best score. Layout fields: noThxBtn (the decline button, bound to
// the window's close), skipButtonActiveTime (kept; the decline shows at once). The layout binds
// "HigherDefenderLevelText" and "StartFromLevelText", and the ad button's result to OnAdWatched.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderViewConfig.h"
#include "core/contracts/AdWatchResult.h"
#include "core/contracts/IEndlessModeInfo.h"
#include "core/windows/Window.h"
#include "modes/headstart/IHeadStart.h"
#include "modes/session/IGameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "ui/rewards/HeadstartWindowOptions.h"

namespace mg {

class HeadstartWindow : public Window<HeadstartWindowOptions> {
 public:
  static constexpr std::string_view HeadStartPlacement = "Headstart";

  Handle<GameObject> noThxBtn;
  float skipButtonActiveTime = 0;

  /// The offered field defender's damage, short form ("1.2K").
  const std::string& HigherDefenderLevelText() const { return higherDefenderLevelText_; }
  std::int64_t HigherDefenderLevel() const { return fieldDefDmg_; }
  /// The localised description with the wave the run continues after.
  const std::string& StartFromLevelText() const { return startFromLevelText_; }
  int WaveNumberAfterHeadstart() const { return waveNumberAfterHeadstart_; }

  /// The ad button's result: on Watched the run takes the head start and the window closes.
  void OnAdWatched(AdWatchResult result);
  /// The decline button.
  void Decline() { Close(); }

  std::shared_ptr<HeadstartWindowOptions> DefaultOptions() const override {
    return std::make_shared<HeadstartWindowOptions>();
  }
  void Prepare() override;

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("noThxBtn", &HeadstartWindow::noThxBtn),
                      mg::Field("skipButtonActiveTime", &HeadstartWindow::skipButtonActiveTime));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void SetUpViewModel(WindowViewModel& viewModel) override;
  void ViewStart() override;

  Inject<IEndlessModeInfo> EndlessModeInfo;
  Inject<IHeadStart> Headstart;
  Inject<IGameManager> GameManager;
  Inject<mg::DefenderViewConfig> DefenderViewConfig;
  MG_INJECT_DERIVED(Window<>, EndlessModeInfo, Headstart, GameManager, DefenderViewConfig)

 private:
  std::int64_t fieldDefDmg_ = 0;
  int spawnCount_ = 0;
  int waveNumberAfterHeadstart_ = 0;
  std::vector<DefenderModel> additionalDefenders_;
  std::string higherDefenderLevelText_;
  std::string startFromLevelText_;
  bool taken_ = false;
};

}  // namespace mg
