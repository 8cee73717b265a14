/*
 * Adds the drag and sell zone components to the registry under the type names that templates use
 * for them.
 */
#include "board/drag/DragComponents.h"

#include "board/drag/DefenderPlayerActionProvider.h"
#include "board/drag/DefenderSellView.h"
#include "platform/scene/ComponentRegistry.h"

namespace mg {

void RegisterDragComponents() {
  ComponentRegistry::Register<DefenderPlayerActionProvider>("DefenderPlayerActionProvider");
  ComponentRegistry::Register<DefenderSellView>("DefenderSellView");
}

}  // namespace mg
