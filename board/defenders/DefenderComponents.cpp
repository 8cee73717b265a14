#include "board/defenders/DefenderComponents.h"

#include "board/defenders/DefenderLevelLabel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/PlaceholderHighlightView.h"
#include "board/guns/GunComponents.h"
#include "platform/scene/ComponentRegistry.h"

namespace mg {

void RegisterDefenderComponents() {
  RegisterGunComponents();
  ComponentRegistry::Register<DefenderView>("DefenderView");
  ComponentRegistry::Register<DefenderLevelLabel>("DefenderLevelLabel");
  ComponentRegistry::Register<DefenderPlaceholder>("DefenderPlaceholder");
  ComponentRegistry::Register<PlaceholderHighlightView>("PlaceholderHighlightView");
}

}  // namespace mg
