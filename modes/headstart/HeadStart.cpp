/*
 * Picks a milestone by best score and derives from it what a head-start run begins with: its wave,
 * spawn count and defenders. Each getter looks the milestone up anew, so their answers fit
 * together only for the same best score. ShouldGiveHeadstart has to be asked first, since the
 * getters answer with the first milestone even when the score is too low for an offer.
 */
#include "modes/headstart/HeadStart.h"

#include <algorithm>
#include <numeric>

#include "core/contracts/IEndlessModeInfo.h"
#include "platform/log/Log.h"

namespace mg {

bool HeadStart::ShouldGiveHeadstart(const IEndlessModeInfo& endlessModeInfo) {
  return ShouldGiveHeadstart(endlessModeInfo.BestScore());
}

bool HeadStart::ShouldGiveHeadstart(int bestScore) const {
  const std::vector<HeadStartMilestones>& milestones = Config->fg.Milestones;
  // The empty test must come first, as it guards front() and also ensures that MilestoneFor
  // returns no null below.
  if (milestones.empty() || milestones.front().BestScore >= bestScore) return false;
  const HeadStartMilestones* milestone = MilestoneFor(bestScore);
  if (!CanApply(*milestone)) {
    LogErrorF("The head start for best score {} has {} defender levels (1 to {} can be placed): none is offered",
              bestScore, milestone->Defenders.size(), kGridSlots);
    return false;
  }
  return true;
}

const HeadStartMilestones* HeadStart::MilestoneFor(int bestScore) const {
  const std::vector<HeadStartMilestones>& milestones = Config->fg.Milestones;
  if (milestones.empty()) {
    LogError("The head-start table has no milestones");
    return nullptr;
  }
  // Relies on milestones in ascending order of best score. With 10, 20 and 30, a score of 25 stops
  // at 30 and gets 20, while exactly 20 gets 10.
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    if (milestones[i].BestScore >= bestScore) return &milestones[i == 0 ? 0 : i - 1];
  }
  return &milestones.back();
}

bool HeadStart::CanApply(const HeadStartMilestones& milestone) {
  return !milestone.Defenders.empty() && int(milestone.Defenders.size()) <= kGridSlots;
}

int HeadStart::GetFieldDefenderLevel(int bestScore) {
  const HeadStartMilestones* milestone = MilestoneFor(bestScore);
  if (milestone == nullptr || milestone->Defenders.empty()) return 0;
  return *std::max_element(milestone->Defenders.begin(), milestone->Defenders.end());
}

int HeadStart::GetWaveNumberAfterHeadstart(int bestScore) {
  const HeadStartMilestones* milestone = MilestoneFor(bestScore);
  return milestone != nullptr ? milestone->StartTurn : 0;
}

int HeadStart::GetSpawnCount(int bestScore) {
  const HeadStartMilestones* milestone = MilestoneFor(bestScore);
  return milestone != nullptr ? milestone->SpawnCount : 0;
}

std::vector<DefenderModel> HeadStart::GetAdditionalDefenders(int bestScore) {
  std::vector<DefenderModel> defenders;
  const HeadStartMilestones* milestone = MilestoneFor(bestScore);
  if (milestone == nullptr) return defenders;
  std::size_t count = milestone->Defenders.size();
  if (count > std::size_t(kGridSlots)) {
    LogErrorF("A head start lists {} defenders; the grid takes {}", count, kGridSlots);
    // Cut to the slots available, or the loop below would read past the chosen slots.
    count = std::size_t(kGridSlots);
  }
  const std::vector<int> slots = ChooseSlots(int(count), *Random);
  for (std::size_t i = 0; i < count; ++i) {
    DefenderModel model(DefenderModel::DefenderType::Simple, milestone->Defenders[i], false);
    model.StartPosition = slots[i];
    defenders.push_back(model);
  }
  return defenders;
}

std::vector<int> HeadStart::ChooseSlots(int count, IRandomSource& random) {
  std::vector<int> slots(static_cast<std::size_t>(kGridSlots));
  std::iota(slots.begin(), slots.end(), 0);
  std::vector<int> keys(slots.size());
  for (int& key : keys) key = random.Range(-1, 2);
  // Keys are looked up by slot number, so they stay valid while slots move. Keys 1, -1, 0, -1 for
  // slots 0 to 3 give the order 1, 3, 2, 0.
  std::stable_sort(slots.begin(), slots.end(), [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
  // The clamp keeps resize from growing the list, which would append repeated zeros as slots.
  slots.resize(std::size_t(std::clamp(count, 0, kGridSlots)));
  return slots;
}

}  // namespace mg
