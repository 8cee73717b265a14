#pragma once
// A text label in the world: hit points on a block's faces, a floating "-12". It lies in
// its object's xy plane (reading along +x, +y up, seen from -z, as a Quad), or faces the
// camera; its size is in world units, so it shrinks with distance like the block it is on.
// Drawn crisp: the font is rasterised at the size the label shows on screen.
//
// Template type "WorldText"; fields (all optional):
//   text (""), color ("#RRGGBBAA", white), fontSize (world units of the font's height, 0.4),
//   font ("Regular" | "Bold", "Bold"), align ("Left" | "Center" | "Right", "Center"),
//   verticalAlign ("Top" | "Middle" | "Bottom", "Middle"), facing ("Transform" | "Camera",
//   "Transform"), twoSided (false: a label in its plane shows only from its front),
//   outlineColor ("#RRGGBBAA", none), outlineWidth (share of the font size, 0), sortingOrder.
//
// Errors: none; an empty text or a transparent colour draws nothing.
#include <string>

#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextLayout.h"
#include "platform/tween/TweenTarget.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/world/RenderEnumNames.h"
#include "platform/world/WorldDrawable.h"

namespace mg {

enum class TextFacing : uint8_t { Transform, Camera };
enum class WorldFont : uint8_t { Regular, Bold };

/// The names the template fields use for the enums.
constexpr auto DescribeEnum(TextFacing) {
  using enum TextFacing;
  return EnumNames<TextFacing>({{Transform, "Transform"}, {Camera, "Camera"}});
}
/// The names templates use for the faces.
constexpr auto DescribeEnum(WorldFont) {
  using enum WorldFont;
  return EnumNames<WorldFont>({{Regular, "Regular"}, {Bold, "Bold"}});
}

class WorldText : public WorldDrawable, public IColorTarget {
 public:
  /// What the label shows and how (see the template fields above); each takes effect the next
  /// frame the label is drawn. The text is UTF-8; empty draws nothing.
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  /// The glyphs' colour; an alpha of 0 draws nothing. Colour tweens act on it.
  Color TextColor() const { return color_; }
  void SetTextColor(Color color);
  /// Height of the font in world units; a negative size is stored as 0 (draws nothing).
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  /// Which of the two faces the label is set in.
  WorldFont Font() const { return font_; }
  void SetFont(WorldFont font);
  /// Where the anchor sits horizontally in the text's box (Center: the anchor is the middle).
  TextAlign Align() const { return align_; }
  void SetAlign(TextAlign align);
  /// Where the anchor sits vertically in the text's box.
  TextVerticalAlign VerticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(TextVerticalAlign align);
  /// Transform: lies in the object's xy plane; Camera: always turned to the camera.
  TextFacing Facing() const { return facing_; }
  void SetFacing(TextFacing facing);
  /// When false a label in its plane is hidden from behind; when true it reads from both sides.
  bool TwoSided() const { return twoSided_; }
  void SetTwoSided(bool twoSided);
  /// The colour of the outline round each glyph; clear (the default) draws none.
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color);
  /// Outline thickness as a share of the font size; a negative width is stored as 0.
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width);

  /// Where the label's anchor showed in the last frame it was drawn (screen pixels) and the
  /// pixel size its font was drawn at; for tests and tools.
  glm::vec2 ScreenAnchor() const { return {toScreen_.tx, toScreen_.ty}; }
  float PixelSize() const { return pixelSize_; }
  /// How the label's own pixels (x right, y down, anchor at 0) map to the screen, as last drawn.
  const Affine2D& ToScreen() const { return toScreen_; }

  /// The world pass (WorldDrawable.h): the label is laid out by the renderer each frame it shows.
  bool Prepare(const WorldView& view, float& depth) override;
  void Submit(Renderer& renderer, const WorldView& view) override;

  // Colour tweens and fades act on the text colour (IColorTarget).
  glm::vec4 GetColor() const override { return {color_.r, color_.g, color_.b, color_.a}; }
  void SetColor(const glm::vec4& color) override { SetTextColor(Color(color.r, color.g, color.b, color.a)); }
  LifetimeWatch TweenOwner() const override { return GetLifetime().Watch(); }

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields, in the order they are written.
  static auto Describe() {
    return Fields(WorldDrawable::Describe(), Property("text", &WorldText::Text, &WorldText::SetText),
                  Property("color", &WorldText::TextColor, &WorldText::SetTextColor),
                  Property("fontSize", &WorldText::FontSize, &WorldText::SetFontSize),
                  Property("font", &WorldText::Font, &WorldText::SetFont),
                  Property("align", &WorldText::Align, &WorldText::SetAlign),
                  Property("verticalAlign", &WorldText::VerticalAlign, &WorldText::SetVerticalAlign),
                  Property("facing", &WorldText::Facing, &WorldText::SetFacing),
                  Property("twoSided", &WorldText::TwoSided, &WorldText::SetTwoSided),
                  Property("outlineColor", &WorldText::OutlineColor, &WorldText::SetOutlineColor),
                  Property("outlineWidth", &WorldText::OutlineWidth, &WorldText::SetOutlineWidth));
  }

 private:
  std::string text_;
  Color color_ = colors::White;
  float fontSize_ = 0.4f;
  WorldFont font_ = WorldFont::Bold;
  TextAlign align_ = TextAlign::Center;
  TextVerticalAlign verticalAlign_ = TextVerticalAlign::Middle;
  TextFacing facing_ = TextFacing::Transform;
  bool twoSided_ = false;
  Color outlineColor_ = colors::Clear;
  float outlineWidth_ = 0;

  Affine2D toScreen_;
  float pixelSize_ = 0;
};

}  // namespace mg
