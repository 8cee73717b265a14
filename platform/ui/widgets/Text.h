#pragma once
// A text label: a string in the regular or bold font, aligned in its rectangle,
// optionally wrapped at its width and shrunk to fit (best fit between a minimum
// and a maximum size). Sizes are canvas units, drawn at whole screen pixels. Rich-text tags
// (<b>, <color=...>, <size=...>; platform/text/RichText.h) style stretches unless richText is off;
// a tag that does not parse shows as text.
// Errors: none.
#include <string>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/render/TextLayout.h"
#include "platform/world/RenderEnumNames.h"
#include "platform/ui/widgets/Graphic.h"

namespace mg {

/// Unlike images, texts are not raycast targets unless a layout says so: a label lying
/// over the board must not swallow the board's touches.
class Text : public Graphic {
 public:
  /// Plain settings, read when the text is laid out and drawn (so a change shows in the next
  /// frame); sizes are canvas units, the line spacing a factor of the font's line height.
  Text() { SetRaycastTarget(false); }
  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Whether tags in the text style it (on by default) or show as written.
  bool RichText() const { return richText_; }
  void SetRichText(bool value) { richText_ = value; }
  /// The font's size in canvas units (ignored under best fit).
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  /// The bold face rather than the regular one.
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  /// Where each line sits across the rectangle (left, centre or right).
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign align) { align_ = align; }
  /// Where the block of lines sits vertically in the rectangle.
  TextVerticalAlign VerticalAlignment() const { return verticalAlign_; }
  void SetVerticalAlignment(TextVerticalAlign align) { verticalAlign_ = align; }
  /// Breaks lines at the rectangle's width (else only at line breaks in the text).
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  /// A factor of the font's line height (1: as the font sets it).
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  /// Best fit: the largest size in [min, max] at which the text fits its rectangle.
  bool BestFit() const { return bestFit_; }
  void SetBestFit(bool enabled, float minSize, float maxSize) {
    bestFit_ = enabled;
    minSize_ = minSize;
    maxSize_ = maxSize;
  }
  /// The best-fit range set by SetBestFit, in canvas units.
  float MinSize() const { return minSize_; }
  float MaxSize() const { return maxSize_; }
  /// The key of the text in the localisation table, for whoever localises labels; not read here.
  const std::string& LocalizationKey() const { return localizationKey_; }
  void SetLocalizationKey(std::string key) { localizationKey_ = std::move(key); }

  /// The style the text is drawn with at a pixel scale.
  TextStyle Style(float pixelScale = 1) const;

  /// Draws the text in its rectangle; nothing for an empty text or a clear colour.
  void Draw(UiDrawContext& context) override;
  static auto Describe() {
    return mg::Fields(Graphic::Describe(), mg::Field("text", &Text::text_), mg::Field("fontSize", &Text::fontSize_),
                      mg::Property("font", &Text::FontWeight, &Text::SetFontWeight),
                      mg::Field("align", &Text::align_), mg::Field("verticalAlign", &Text::verticalAlign_),
                      mg::Field("wrap", &Text::wrap_), mg::Field("lineSpacing", &Text::lineSpacing_),
                      mg::Field("bestFit", &Text::bestFit_), mg::Field("minSize", &Text::minSize_),
                      mg::Field("maxSize", &Text::maxSize_), mg::Field("key", &Text::localizationKey_),
                      mg::Field("richText", &Text::richText_).OmitAtDefault());
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  /// The font as layouts name it.
  enum class Weight { Regular, Bold };
  friend constexpr auto DescribeEnum(Weight) {
    using enum Weight;
    return mg::EnumNames<Weight>({{Regular, "regular"}, {Bold, "bold"}});
  }
  Weight FontWeight() const { return bold_ ? Weight::Bold : Weight::Regular; }
  void SetFontWeight(Weight weight) { bold_ = weight == Weight::Bold; }

  std::string text_;
  float fontSize_ = 36;
  bool bold_ = false;
  TextAlign align_ = TextAlign::Center;
  TextVerticalAlign verticalAlign_ = TextVerticalAlign::Middle;
  bool wrap_ = false;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  bool richText_ = true;
  float minSize_ = 10;
  float maxSize_ = 60;
  std::string localizationKey_;

  // The last best-fit answer, with everything it was measured from: the search measures the text
  // several times, and a label that did not change has the same answer every frame.
  struct FitCache {
    const Renderer* renderer = nullptr;
    std::string text;
    float width = 0, height = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
    FontId font = 0;
    bool wrap = false;
    float size = 0;
  };
  /// The best-fit size of `measured` (the text without its tags) in the box, kept until
  /// the text, the box's size or what measuring reads of the style changes.
  float FitSize(const Renderer& renderer, const std::string& measured, const Rect& box, const TextStyle& style,
                float minSize, float maxSize);
  FitCache fit_;
};

}  // namespace mg
