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
  if (style.color.a <= 0) return;
  // Tagged texts take the rich layout; the tags themselves never count for the fit.
  const bool rich = richText_ && HasRichTextTags(text_);
  if (bestFit_) {
    style.size = context.renderer.BestFitSize(rich ? StripRichText(text_) : text_, context.rect, style,
                                              std::round(minSize_ * context.pixelScale),
                                              std::round(maxSize_ * context.pixelScale));
  }
  if (rich) {
    DrawRichText(context.renderer, text_, context.rect, style, context.pixelScale, context.alpha);
    return;
  }
  context.renderer.DrawText(text_, context.rect, style);
}

void Text::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void Text::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
