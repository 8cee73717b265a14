#include "ui/ads/AdComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/ads/AdButtonView.h"

namespace mg {

void RegisterAdComponents() { ComponentRegistry::Register<AdButtonView>("AdButtonView"); }

}  // namespace mg
