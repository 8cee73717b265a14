/*
 * Ties the placement hint's class name to its type in the component registry.
 */
#include "ui/hints/HintWindows.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/hints/PlaceHintWindow.h"

namespace mg {

void RegisterHintWindows() { ComponentRegistry::Register<PlaceHintWindow>("PlaceHintWindow"); }

}  // namespace mg
