#pragma once
namespace mg {

/// Registers the hint windows under their class names, so their templates can carry them; idempotent.
void RegisterHintWindows();

}  // namespace mg
