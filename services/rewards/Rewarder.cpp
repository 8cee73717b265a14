/*
 * Pays rewards either directly or after a flight of icons. Every way of giving ends in
 * GiveRewards, which checks the list, injects each reward and passes it to GiveSingle. A reward
 * that flies is first stored in save_ under a new id, and its record is removed once the arrival
 * callback has paid it. Records left from an earlier run are paid by GiveDelayRewards when the
 * game starts.
 */
#include "services/rewards/Rewarder.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/contracts/CurrencyReward.h"
#include "platform/log/Log.h"
#include "platform/random/Guid.h"
#include "platform/world/CameraComponent.h"

namespace mg {

void Rewarder::PostConstruct() {
  StartedAwaiter->OnGameStarted([this] { GiveDelayRewards(); });
}

RewardOptions Rewarder::DefaultOptions(std::shared_ptr<IReward> reward) const {
  RewardOptions options(std::move(reward));
  // Without an input the pointer counts as (0, 0), so a reward can still be given.
  const glm::vec2 pointer = Pointer.HasValue() ? Pointer->MousePosition() : glm::vec2(0);
  options.Particles = OptionalPosition::MouseScreenPosition(pointer);
  options.PopUp = OptionalPosition::MouseScreenPosition(pointer);
  CameraComponent* camera = Scenes.HasValue() ? CameraComponent::Main(*Scenes) : nullptr;
  options.Explosion = camera ? OptionalPosition::MouseWorldPosition(camera->GetCamera(), pointer)
                             : OptionalPosition{true, {0, 0, 0}};
  return options;
}

void Rewarder::GiveReward(RewardOptions options) {
  std::vector<RewardOptions> list;
  list.push_back(std::move(options));
  GiveRewards(std::move(list));
}

void Rewarder::GiveReward(std::shared_ptr<IReward> reward) { GiveReward(DefaultOptions(std::move(reward))); }

void Rewarder::GiveRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
  std::vector<RewardOptions> list;
  list.reserve(rewards.size());
  for (const auto& reward : rewards) list.push_back(DefaultOptions(reward));
  GiveRewards(std::move(list));
}

void Rewarder::GiveRewards(std::vector<RewardOptions> options) {
  // Checked before anything is paid, so a bad list pays nothing rather than half of it.
  for (const RewardOptions& option : options)
    if (!option.Reward) throw std::invalid_argument("a reward to give has no reward");
  // Pop-up data is gathered before the paying loop, because that loop moves the options away. The
  // first option with an active pop-up decides position and scale for all of them.
  const RewardOptions* firstPopUp = nullptr;
  std::vector<std::shared_ptr<IReward>> popUpRewards;
  for (const RewardOptions& option : options) {
    if (!option.PopUp.Activated) continue;
    if (!firstPopUp) firstPopUp = &option;
    popUpRewards.push_back(option.Reward);
  }
  const glm::vec3 popUpAt = firstPopUp ? firstPopUp->PopUp.Position : glm::vec3(0);
  const float popUpScale = firstPopUp ? firstPopUp->PopUpScale : 1.0f;

  for (RewardOptions& option : options) {
    // Injection comes before GiveSingle, since Give() may run inside that call.
    Binder->Inject(*option.Reward);
    GiveSingle(std::move(option));
  }
  if (!popUpRewards.empty())
    if (IVisualRewarder* visual = VisualRewarder.Value()) visual->ShowRewardsPopup(popUpAt, popUpScale, popUpRewards);
}

void Rewarder::GiveSingle(RewardOptions options) {
  if (!options.Particles.Activated) {
    Pay(*options.Reward);
    return;
  }
  // The record is written before the flight starts, and its id travels with the options so that
  // the arrival can find it.
  options.DelayId = SaveDelayReward(*options.Reward);
  IVisualRewarder* visual = VisualRewarder.Value();
  if (visual == nullptr) {
    // No icons to fly in this scene: paid now, as a reward no goal accepts would be.
    GiveDelayReward(options);
    return;
  }
  visual->GiveRewardWithParticles(std::move(options), [this](RewardOptions arrived) { GiveDelayReward(arrived); });
}

void Rewarder::GiveDelayReward(const RewardOptions& options) {
  // Paid first, removed second: if Give() throws, the record is still there for a later try.
  Pay(*options.Reward);
  RemoveDelayReward(options.DelayId);
}

void Rewarder::Pay(IReward& reward) {
  reward.Give();
  ScheduleSave();
  if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward); currency && currency->ForceSave())
    ScheduleSave();
}

std::string Rewarder::SaveDelayReward(const IReward& reward) {
  std::string id = Guid::NewGuid(*Random).ToString();
  // The record is created from the reward now, so a reward no converter accepts throws here,
  // before any icon flies.
  save_.DelayRewards[id] = DataFactory->CreateData(reward);
  ScheduleSave();
  return id;
}

bool Rewarder::RemoveDelayReward(const std::string& id) {
  const bool removed = save_.DelayRewards.erase(id) > 0;
  ScheduleSave();
  return removed;
}

bool Rewarder::TryGiveDelayReward(const std::string& id, bool immediately) {
  auto found = save_.DelayRewards.find(id);
  if (found == save_.DelayRewards.end() || !found->second) return false;
  std::shared_ptr<IReward> reward = DataFactory->CreateReward(*found->second);
  RewardOptions options = DefaultOptions(reward);
  if (immediately) {
    options.Particles = OptionalPosition::Empty();
    options.Explosion = OptionalPosition::Empty();
  }
  // With icons, this stores a second record under its own id, which covers the flight; the old
  // record can then go. If giving throws, the old one stays.
  GiveReward(std::move(options));
  return RemoveDelayReward(id);
}

void Rewarder::GiveDelayRewards() {
  // A copy: paying may store new pending rewards (none should, but the map must not change
  // under the loop).
  const std::map<std::string, std::shared_ptr<RewardData>> pending = save_.DelayRewards;
  std::size_t paid = 0;
  for (const auto& [id, data] : pending) {
    if (!data) {
      // An empty record can never be paid, so it is dropped.
      save_.DelayRewards.erase(id);
      continue;
    }
    try {
      std::shared_ptr<IReward> reward = DataFactory->CreateReward(*data);
      if (reward) {
        Binder->Inject(*reward);
        reward->Give();
        ++paid;
      }
      // Reached only when Give() did not throw; a record whose conversion yields no reward is
      // erased as well.
      save_.DelayRewards.erase(id);
    } catch (const std::exception& error) {
      LogErrorF("The pending reward {} cannot be paid and stays for the next start: {}", id, error.what());
    }
  }
  if (paid > 0) LogInfoF("Paid {} pending reward(s) from the last run", paid);
  ScheduleSave();
}

bool Rewarder::Deserialize(const RewarderSaveData& save, SaveTime) {
  save_ = save;
  return true;
}

}  // namespace mg
