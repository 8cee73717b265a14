#pragma once
// Lays out and draws a text whose rich-text tags (platform/text/RichText.h) give its stretches
// their own weight, colour and size: word by word on lines, wrapped at the box width when the style
// wraps, aligned in the box as plain text is.
// Errors: none.
#include <string_view>

#include "platform/render/Geometry.h"
#include "platform/render/TextLayout.h"

namespace mg {

class Renderer;

/// Draws `text` in `box` (screen pixels). `base` is the element's style; a tag's size is canvas
/// units, turned into pixels by pixelScale; `alpha` multiplies every colour.
void DrawRichText(Renderer& renderer, std::string_view text, const Rect& box, const TextStyle& base, float pixelScale,
                  float alpha);

}  // namespace mg
