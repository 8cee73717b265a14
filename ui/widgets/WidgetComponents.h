#pragma once
namespace mg {

/// Registers the screen widgets (counting texts, score sliders, markers, progress bars, warning
/// pictures, looping scales, the canvas-scale fixer) under their class names, so layouts can
/// carry them; idempotent.
void RegisterWidgetComponents();

}  // namespace mg
