/*
 * Draws a label by building a pixel-sized style from its settings, optionally replacing the size
 * with a best fit, and handing the result to the plain or the rich text path. Draw runs these
 * steps in order and leaves early when nothing would show. The best-fit search is the costly step,
 * so FitSize remembers its last answer together with the inputs it came from.
 */
#include "platform/ui/widgets/Text.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/ComponentFields.h"
#include "platform/text/RichText.h"
#include "platform/ui/widgets/RichTextDraw.h"

namespace mg {

TextStyle Text::Style(float pixelScale) const {
  TextStyle style;
  style.font = bold_ ? BoldFont : RegularFont;
  // Whole pixels, at least 1: size 36 at scale 1.3 is 46.8 and becomes 47.
  style.size = std::max(1.0f, std::round(fontSize_ * pixelScale));
  style.color = DrawColor();
  style.align = align_;
  style.verticalAlign = verticalAlign_;
  style.wrap = wrap_;
  style.lineSpacing = lineSpacing_;
  return style;
}

void Text::Draw(UiDrawContext& context) {
  if (text_.empty()) return;
  TextStyle style = Style(context.pixelScale);
  style.color.a *= context.alpha;
  // Checked after the inherited alpha is applied and before fitting, so a fully faded label costs
  // no measuring.
  if (style.color.a <= 0) return;
  // Tagged texts take the rich layout; the tags themselves never count for the fit.
  const bool rich = richText_ && HasRichTextTags(text_);
  if (bestFit_) {
    // The limits are scaled to pixels like the font size: 10 and 60 at scale 1.5 become 15 and 90.
    style.size = FitSize(context.renderer, rich ? StripRichText(text_) : text_, context.rect, style,
                         std::round(minSize_ * context.pixelScale), std::round(maxSize_ * context.pixelScale));
  }
  if (rich) {
    DrawRichText(context.renderer, text_, context.rect, style, context.pixelScale, context.alpha);
    return;
  }
  context.renderer.DrawText(text_, context.rect, style);
}

float Text::FitSize(const Renderer& renderer, const std::string& measured, const Rect& box, const TextStyle& style,
                   float minSize, float maxSize) {
  // The fit depends on the box's size, not its place, and on what measuring reads of the style.
  FitCache& c = fit_;
  // The cached renderer starts as null, so the first call always measures. A new input that
  // affects measuring must be added both here and to the assignments below, or a stale size is
  // returned.
  if (c.renderer == &renderer && c.text == measured && c.width == box.width && c.height == box.height &&
      c.minSize == minSize && c.maxSize == maxSize && c.font == style.font && c.wrap == style.wrap &&
      c.lineSpacing == style.lineSpacing)
    return c.size;
  c.size = renderer.BestFitSize(measured, box, style, minSize, maxSize);
  c.renderer = &renderer;
  c.text = measured;
  c.width = box.width;
  c.height = box.height;
  c.minSize = minSize;
  c.maxSize = maxSize;
  c.font = style.font;
  c.wrap = style.wrap;
  c.lineSpacing = style.lineSpacing;
  return c.size;
}

void Text::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void Text::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
