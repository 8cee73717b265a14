#pragma once
// A tester's switch on an object with a Toggle: on while the feature runs, off to hold it back.
#include <string>

#include "core/context/ContextView.h"
#include "core/kits/features/IFeatureSet.h"
#include "core/kits/features/IFeatureSuspender.h"
#include "platform/reflect/Field.h"

namespace mg {

class FeatureSuspensionToggle : public ContextView {
  Inject<IFeatureSuspender> FeatureSuspender;
  Inject<IFeatureSet> FeatureSet;
  MG_INJECT(FeatureSuspender, FeatureSet)

 public:
  std::string featureId;

  static auto Describe() { return mg::Fields(mg::Field("featureId", &FeatureSuspensionToggle::featureId)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;

 private:
  void OnToggle(const bool& isOn);
};

}  // namespace mg
