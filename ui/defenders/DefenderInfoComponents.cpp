/*
 * Makes the defender info panel creatable from a layout by its registered name.
 */
#include "ui/defenders/DefenderInfoComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/defenders/DefenderInfoView.h"

namespace mg {

void RegisterDefenderInfoComponents() { ComponentRegistry::Register<DefenderInfoView>("DefenderInfoView"); }

}  // namespace mg
