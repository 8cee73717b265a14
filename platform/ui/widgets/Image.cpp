#include "platform/ui/widgets/Image.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {
namespace {

// Degrees on screen (0 along +x, clockwise) of the direction a radial fill starts at.
float RadialStart(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Bottom: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Top: return 270;
  }
  return 270;
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::DrawShape(UiDrawContext& context, const Rect& rect, ImageId image, Color color) {
  Renderer& r = context.renderer;
  const float radius = cornerRadius_ * context.pixelScale;
  if (fillCenter_ && color.a > 0) {
    if (image != 0 && shape_ == ImageShape::Rectangle) {
      r.DrawImage(image, rect, color);
    } else if (shape_ == ImageShape::Circle) {
      r.FillEllipse(rect.Center(), rect.Size() * 0.5f, color);
    } else if (shape_ == ImageShape::RoundedRectangle && radius > 0) {
      r.FillRoundedRect(rect, radius, color);
    } else {
      r.FillRect(rect, color);
    }
  }
  if (outlineWidth_ > 0) {
    Color outline = outlineColor_;
    outline.a *= DrawColor().a * context.alpha;  // fades take the outline along
    if (outline.a <= 0) return;
    const float width = outlineWidth_ * context.pixelScale;
    if (shape_ == ImageShape::Circle) {
      r.DrawEllipse(rect.Center(), rect.Size() * 0.5f, width, outline);
    } else if (shape_ == ImageShape::RoundedRectangle && radius > 0) {
      r.DrawRoundedRect(rect, radius, width, outline);
    } else {
      r.DrawRect(rect, width, outline);
    }
  }
}

void Image::Draw(UiDrawContext& context) {
  Color color = DrawColor();
  color.a *= context.alpha;
  const Rect& rect = context.rect;
  const ImageId image = !sprite_.empty() && context.loadImage ? context.loadImage(sprite_) : 0;
  Renderer& r = context.renderer;
  switch (fillMethod_) {
    case FillMethod::None:
      DrawShape(context, rect, image, color);
      return;
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      if (fillAmount_ <= 0) return;
      Rect part = rect;
      if (fillMethod_ == FillMethod::Horizontal) {
        part.width = rect.width * fillAmount_;
        if (fillOrigin_ == FillOrigin::Right) part.x = rect.xMax() - part.width;
      } else {
        part.height = rect.height * fillAmount_;
        if (fillOrigin_ != FillOrigin::Top) part.y = rect.yMax() - part.height;
      }
      r.PushClip(part);
      DrawShape(context, rect, image, color);
      r.PopClip();
      return;
    }
    case FillMethod::Radial: {
      if (fillAmount_ <= 0 || color.a <= 0) return;
      const float start = RadialStart(fillOrigin_);
      if (shape_ == ImageShape::Circle && image == 0) {
        const float radius = std::min(rect.width, rect.height) * 0.5f;
        const float sweep = 360.0f * fillAmount_ * (fillClockwise_ ? 1.0f : -1.0f);
        r.FillSector(rect.Center(), radius, start, sweep, color);
      } else {
        r.FillRadial(rect, fillAmount_, start, fillClockwise_, color, image);
      }
      return;
    }
  }
}

bool Image::HitTest(glm::vec2 localPoint) const {
  if (shape_ != ImageShape::Circle) return Graphic::HitTest(localPoint);
  const auto* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return false;
  const Rect rect = rt->LocalRect();
  if (rect.IsEmpty()) return false;
  const glm::vec2 d = (localPoint - rect.Center()) / (rect.Size() * 0.5f);
  return d.x * d.x + d.y * d.y <= 1.0f;
}

void Image::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (fields.contains("cornerRadius") && !fields.contains("shape")) shape_ = ImageShape::RoundedRectangle;
  SetFillAmount(fillAmount_);
  // A radial fill starts at the top and a vertical one at the bottom unless the template says otherwise.
  if (!fields.contains("fillOrigin")) {
    if (fillMethod_ == FillMethod::Radial) fillOrigin_ = FillOrigin::Top;
    if (fillMethod_ == FillMethod::Vertical) fillOrigin_ = FillOrigin::Bottom;
  }
}

void Image::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
