#include "ui/rewards/HeadstartWindow.h"

#include <algorithm>

#include "core/format/TextExtensions.h"
#include "modes/headstart/HeadStartData.h"
#include "platform/scene/ComponentFields.h"
#include "services/localization/L10n.h"
#include "ui/ads/AdWatchedEvent.h"

namespace mg {

void HeadstartWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterProperty("HigherDefenderLevelText", [this] { return PropertyValue(higherDefenderLevelText_); });
  viewModel.RegisterProperty("HigherDefenderLevel", [this] { return PropertyValue(fieldDefDmg_); });
  viewModel.RegisterProperty("StartFromLevelText", [this] { return PropertyValue(startFromLevelText_); });
  viewModel.RegisterCommand("Decline", [this] { Decline(); });
  RegisterAdWatchedHandler(viewModel, "OnAdWatched", [this](AdWatchResult result) { OnAdWatched(result); });
}

void HeadstartWindow::Prepare() {
  const int best = EndlessModeInfo->BestScore();
  const int level = Headstart->GetFieldDefenderLevel(best);
  // A level outside the damage table (designer data) is clamped to it rather than read past it.
  const auto& table = DefenderViewConfig->Damage.Defenders;
  fieldDefDmg_ = table.empty() ? 0 : table[std::clamp<std::size_t>(std::size_t(std::max(level, 1) - 1), 0, table.size() - 1)].Damage;
  waveNumberAfterHeadstart_ = Headstart->GetWaveNumberAfterHeadstart(best);
  spawnCount_ = Headstart->GetSpawnCount(best);
  additionalDefenders_ = Headstart->GetAdditionalDefenders(best);
}

void HeadstartWindow::ViewStart() {
  Window<HeadstartWindowOptions>::ViewStart();
  higherDefenderLevelText_ = ToShortString(fieldDefDmg_);
  startFromLevelText_ = L10n::Localize("idHeadstartDescription", waveNumberAfterHeadstart_ - 1);
  for (const char* name : {"HigherDefenderLevelText", "HigherDefenderLevel", "StartFromLevelText"})
    Model().OnPropertyChanged(name);
}

void HeadstartWindow::OnAdWatched(AdWatchResult result) {
  if (result != AdWatchResult::Watched || taken_) return;
  taken_ = true;
  GameManager->HeadStart(HeadStartData(1, spawnCount_, waveNumberAfterHeadstart_, additionalDefenders_));
  Close();
}

void HeadstartWindow::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
