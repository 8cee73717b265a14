#pragma once
#include "platform/signals/Signal.h"

namespace mg {

class UiDraggable;

/// A UI element began to follow the finger.
class DraggingUiElementStarted : public Signal<UiDraggable*> {};
/// A UI element stopped following the finger (dropped or abandoned).
class DraggingUiElementEnded : public Signal<UiDraggable*> {};

}  // namespace mg
