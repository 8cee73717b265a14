#pragma once
// The rewarder's save member "Rewarder": every reward still waiting for its icons, by id.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflect/Field.h"
#include "services/rewards/RewardData.h"
#include "services/saves/ComponentSave.h"

namespace mg {

struct RewarderSaveData : IComponentSave {
  static constexpr std::string_view SaveName = "Rewarder";
  std::map<std::string, std::shared_ptr<RewardData>> DelayRewards;
  static auto Describe() { return Fields(Field("DelayRewards", &RewarderSaveData::DelayRewards)); }
};

}  // namespace mg
