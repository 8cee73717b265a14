#include "platform/ui/widgets/Text.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/ui/UiFields.h"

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
  if (bestFit_) {
    style.size = context.renderer.BestFitSize(text_, context.rect, style, std::round(minSize_ * context.pixelScale),
                                              std::round(maxSize_ * context.pixelScale));
  }
  context.renderer.DrawText(text_, context.rect, style);
}

void Text::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  ReadGraphicFields(reader);
  reader.Read("text", text_);
  reader.Read("fontSize", fontSize_);
  if (reader.Has("font")) {
    reader.ReadEnum("font", bold_, {{"regular", false}, {"bold", true}});
  }
  reader.ReadEnum("align", align_,
                  {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
  reader.ReadEnum("verticalAlign", verticalAlign_,
                  {{"top", TextVerticalAlign::Top},
                   {"middle", TextVerticalAlign::Middle},
                   {"bottom", TextVerticalAlign::Bottom}});
  reader.Read("wrap", wrap_);
  reader.Read("lineSpacing", lineSpacing_);
  reader.Read("bestFit", bestFit_);
  reader.Read("minSize", minSize_);
  reader.Read("maxSize", maxSize_);
  reader.Read("key", localizationKey_);
  reader.Finish();
}

void Text::WriteFields(nlohmann::json& fields) const {
  WriteGraphicFields(fields);
  fields["text"] = text_;
  fields["fontSize"] = fontSize_;
  fields["font"] = bold_ ? "bold" : "regular";
  fields["align"] = align_ == TextAlign::Left ? "left" : align_ == TextAlign::Right ? "right" : "center";
  fields["verticalAlign"] = verticalAlign_ == TextVerticalAlign::Top      ? "top"
                            : verticalAlign_ == TextVerticalAlign::Bottom ? "bottom"
                                                                          : "middle";
  fields["wrap"] = wrap_;
  fields["lineSpacing"] = lineSpacing_;
  fields["bestFit"] = bestFit_;
  fields["minSize"] = minSize_;
  fields["maxSize"] = maxSize_;
  fields["key"] = localizationKey_;
}

}  // namespace mg
