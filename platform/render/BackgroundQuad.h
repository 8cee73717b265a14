#pragma once
// A frame that starts by covering the whole target with one opaque colour (a screen's
// background) need not be cleared and then filled: a backend clears to that colour and
// leaves the rectangle out.
// Errors: none.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace mg {

struct BackgroundQuad {
  Color32 color;
  /// Indices of the first command that the rectangle takes (its two triangles); 0 for none.
  uint32_t indices = 0;
};

/// The rectangle the sorted `list` starts with, when it is untextured, unclipped, drawn over
/// (not added), one opaque colour and covers every pixel of a target of `size`.
BackgroundQuad FindBackgroundQuad(const DrawList& list, glm::ivec2 size);

}  // namespace mg
