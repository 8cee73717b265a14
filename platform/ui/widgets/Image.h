#pragma once
// A filled shape (rectangle, rounded rectangle, circle) or a sprite, with an
// optional outline and a partial fill: horizontal, vertical or radial, driven by
// fillAmount in [0, 1] (progress bars, cooldown rings).
// Errors: none thrown; a sprite that cannot be found is logged when drawn.
#include <string>
#include <vector>

#include "platform/reflect/EnumNames.h"
#include "platform/ui/widgets/Graphic.h"

namespace mg {

enum class ImageShape { Rectangle, RoundedRectangle, Circle };

constexpr auto DescribeEnum(ImageShape) {
  using enum ImageShape;
  return mg::EnumNames<ImageShape>({{Rectangle, "rectangle"}, {RoundedRectangle, "roundedRectangle"},
                                   {Circle, "circle"}});
}

enum class FillMethod { None, Horizontal, Vertical, Radial };

constexpr auto DescribeEnum(FillMethod) {
  using enum FillMethod;
  return mg::EnumNames<FillMethod>({{None, "none"}, {Horizontal, "horizontal"}, {Vertical, "vertical"},
                                   {Radial, "radial"}});
}

/// Where a fill starts: the edge a horizontal or vertical fill grows from, or the
/// direction from the centre a radial fill starts at.
enum class FillOrigin { Left, Right, Top, Bottom };

constexpr auto DescribeEnum(FillOrigin) {
  using enum FillOrigin;
  return mg::EnumNames<FillOrigin>({{Left, "left"}, {Right, "right"}, {Top, "top"}, {Bottom, "bottom"}});
}

class Image : public Graphic {
 public:
  /// Plain settings, read when the image is drawn (a change shows in the next frame); lengths
  /// are canvas units.
  ImageShape Shape() const { return shape_; }
  void SetShape(ImageShape shape) { shape_ = shape; }
  /// Corner rounding of a rounded-rectangle shape, in canvas units.
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }
  /// An outline drawn inside the edge; width 0 draws none.
  void SetOutline(const Color& color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
  }
  /// The outline set by SetOutline.
  Color OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }
  /// False draws the outline only.
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { fillCenter_ = value; }

  /// The partial fill (progress bars, cooldown rings): how, how much, from where and which way.
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float FillAmount() const { return fillAmount_; }
  /// Clamped to [0, 1].
  void SetFillAmount(float amount);
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  /// The direction of radial fills.
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }

  /// A picture by resource path ("Icons/Gem" is resources/Icons/Gem.png); empty for a plain shape.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string path) { sprite_ = std::move(path); }

  /// Draws the sprite (tinted) or the shape, cut to its partial fill when one is set.
  void Draw(UiDrawContext& context) override;
  /// A circle is hit inside its ellipse only; other shapes over their whole rectangle.
  bool HitTest(glm::vec2 localPoint) const override;
  static auto Describe() {
    return mg::Fields(Graphic::Describe(), mg::Field("shape", &Image::shape_),
                      mg::Field("cornerRadius", &Image::cornerRadius_), mg::Field("outlineColor", &Image::outlineColor_),
                      mg::Field("outlineWidth", &Image::outlineWidth_), mg::Field("fillCenter", &Image::fillCenter_),
                      mg::Field("fillMethod", &Image::fillMethod_), mg::Field("fillAmount", &Image::fillAmount_),
                      mg::Field("fillOrigin", &Image::fillOrigin_), mg::Field("fillClockwise", &Image::fillClockwise_),
                      mg::Field("sprite", &Image::sprite_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  void DrawShape(UiDrawContext& context, const Rect& rect, ImageId image, Color color);

  // A rounded rectangle's triangles as last drawn, with what they were made from: an unchanged
  // element hands the same vertices to the renderer without working out its curves again.
  struct RoundedMesh {
    Rect rect;
    float radius = -1;
    float thickness = 0;  // 0 for the fill
    Color32 color;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  void DrawRounded(Renderer& renderer, RoundedMesh& mesh, const Rect& rect, float radius, float thickness, Color color);
  RoundedMesh fillMesh_, outlineMesh_;

  ImageShape shape_ = ImageShape::Rectangle;
  float cornerRadius_ = 0;
  Color outlineColor_ = colors::Black;
  float outlineWidth_ = 0;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  std::string sprite_;
};

}  // namespace mg
