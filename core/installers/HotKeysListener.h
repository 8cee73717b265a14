#pragma once
// Fires the modules' debug actions (reload, add coins...) when their key or click comes: debug
// builds only, so no cheat ships. It sits on the root object for the life of the process.
#ifndef NDEBUG
#include "core/context/ContextView.h"
#include "core/installers/HotKeyActionsHolder.h"

namespace mg {

class HotKeysListener : public ContextView {
  Inject<HotKeyActionsHolder> ActionsHolder;
  MG_INJECT(ActionsHolder)

 protected:
  /// Each update, every triggered action in the order added; one that throws is logged and the
  /// others still run.
  void Update() override;
};

}  // namespace mg
#endif
