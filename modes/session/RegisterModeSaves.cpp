/*
 * Registers both save records in the initializer of a function-local static, so repeated or
 * concurrent calls still register them once.
 */
#include "modes/session/RegisterModeSaves.h"

#include "modes/endless/EndlessModeSaveData.h"
#include "modes/session/GameSaveData.h"
#include "services/saves/SaveInjector.h"

namespace mg {

void RegisterModeSaves() {
  static const bool registered = (SaveInjector::Register<GameSaveData>(), SaveInjector::Register<EndlessModeSaveData>(), true);
  (void)registered;
}

}  // namespace mg
