/*
 * Binds a Toggle to one feature's suspension switch, with the sense reversed: on means not
 * suspended. If the feature or the Toggle is not found, nothing is connected.
 */
#include "core/kits/features/FeatureSuspensionToggle.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/widgets/Toggle.h"

namespace mg {

void FeatureSuspensionToggle::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void FeatureSuspensionToggle::ViewStart() {
  GameFeature* feature = FeatureSet->GetFeatureById(featureId);
  if (feature == nullptr) {
    LogError("can not find feature " + featureId);
    return;
  }
  Toggle* toggle = GetComponent<Toggle>();
  if (toggle == nullptr) {
    LogError("no toggle for the suspension of feature " + featureId);
    return;
  }
  // Set without notifying and before listening, so showing the current state does not write the
  // switch back.
  toggle->SetIsOnWithoutNotify(!feature->IsSuspended());
  toggle->onValueChanged.AddListener(*this, &FeatureSuspensionToggle::OnToggle);
}

void FeatureSuspensionToggle::OnToggle(const bool& isOn) { FeatureSuspender->SetFeatureSuspendedTo(featureId, !isOn); }

}  // namespace mg
