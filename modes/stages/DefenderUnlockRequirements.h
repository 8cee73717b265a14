#pragma once
// What the defenders on the grid must add up to before a defender of a kind and level unlocks
// ("Settings/DefenderUnlockRequirementsData").
#include <vector>

#include "board/defenders/DefenderModel.h"
#include "core/settings/SettingsAssetHolder.h"

namespace mg {

struct DefenderUnlockRequirementModel {
  DefenderModel::DefenderType type = DefenderModel::DefenderType::Simple;
  int level = 0;
  int count = 0;

  bool operator==(const DefenderUnlockRequirementModel&) const = default;
  static auto Describe() {
    using M = DefenderUnlockRequirementModel;
    return Fields(Field("type", &M::type), Field("level", &M::level), Field("count", &M::count));
  }
};

struct DefenderUnlockRequirementsData {
  std::vector<DefenderUnlockRequirementModel> simpleDefenders;
  std::vector<DefenderUnlockRequirementModel> cumulativeDefenders;
  std::vector<DefenderUnlockRequirementModel> tripleDefenders;
  std::vector<DefenderUnlockRequirementModel> explodeDefenders;

  static auto Describe() {
    using D = DefenderUnlockRequirementsData;
    return Fields(Field("simpleDefenders", &D::simpleDefenders), Field("cumulativeDefenders", &D::cumulativeDefenders),
                  Field("tripleDefenders", &D::tripleDefenders), Field("explodeDefenders", &D::explodeDefenders));
  }
};

class DefenderUnlockRequirements : public InspectorSettings<DefenderUnlockRequirementsData> {
 public:
  /// True when the defenders of the requirement's kind at or above its level, each counted as
  /// 2^(its level − the requirement's level), reach its count; false without a requirement.
  bool CheckRequirements(const DefenderModel& target, const std::vector<DefenderModel>& defenders) const;
};

}  // namespace mg
