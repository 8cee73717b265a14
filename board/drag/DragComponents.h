#pragma once

namespace mg {

/// Registers the drag input's and the sell zone's template types.
void RegisterDragComponents();

}  // namespace mg
