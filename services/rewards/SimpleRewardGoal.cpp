/*
 * Fills the goal's fields from layout JSON through its Describe table.
 */
#include "services/rewards/SimpleRewardGoal.h"

#include "platform/scene/ComponentFields.h"

namespace mg {

void SimpleRewardGoal::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
