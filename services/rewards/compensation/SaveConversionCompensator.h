#pragma once
// What a save conversion owes the player, taken from the member "ConversionCompensation"
// and kept for this launch only (the member is written back empty).
#include <optional>

#include "core/windows/UiBuilder.h"
#include "services/rewards/compensation/ISaveConversionCompensator.h"
#include "services/rewards/compensation/SaveConversionCompensationData.h"
#include "services/saves/SaveableComponent.h"

namespace mg {

class SaveConversionCompensator final : public SaveableComponent<SaveConversionCompensationData>,
                                        public ISaveConversionCompensator {
 public:
  Task<void> TryGiveCompensation() override;
  bool HasCompensation() const { return pending_.has_value(); }

  /// Adopts a record that carries a message.
  bool Deserialize(const SaveConversionCompensationData& save, SaveTime lastSaveTime) override;
  /// Always empty: a compensation is offered in one launch only.
  SaveConversionCompensationData Serialize() override { return {}; }

 protected:
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT_DERIVED(SaveableComponent<SaveConversionCompensationData>, UiBuilder)

 private:
  std::optional<SaveConversionCompensationData> pending_;
};

}  // namespace mg
