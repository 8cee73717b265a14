#pragma once
// A fading ribbon behind a moving object (a bullet's streak). It starts from where its
// object is when it is switched on or first updated, whichever is later. Each late update, when the
// object has moved minVertexDistance since the last point, a point is laid at its world
// position; a point lives `time` seconds of game time, its colour and width going from the
// start values (new) to the end values (at the end of its life), so a trail that stops
// moving fades out from its tail. The ribbon faces the camera and reaches the object.
//
// Template type "TrailRenderer"; fields (all optional):
//   time (seconds, 0.3), startWidth (world units, 0.15), endWidth (0), startColor ("#FFFFFFFF"),
//   endColor ("#FFFFFF00"), minVertexDistance (0.05), emitting (true),
//   blend ("Alpha" | "Additive", "Alpha"), sortingOrder.
// It sorts just behind its own object, so a bullet drawn on the same object shows over
// the head of its trail.
//
// Errors: none; negative values count as 0.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/world/RenderEnumNames.h"
#include "platform/world/WorldDrawable.h"
#include "platform/world/WorldGeometry.h"

namespace mg {

class TrailRenderer : public WorldDrawable {
 public:
  float time = 0.3f;
  float startWidth = 0.15f;
  float endWidth = 0;
  Color startColor = colors::White;
  Color endColor = colors::White.WithAlpha(0);
  float minVertexDistance = 0.05f;
  /// False: no new points are laid (the trail still fades).
  bool emitting = true;
  BlendMode blend = BlendMode::Alpha;

  struct Point {
    glm::vec3 position;
    float age = 0;
  };
  /// The points laid, oldest first.
  const std::vector<Point>& Points() const { return points_; }
  /// Removes every point and starts again from where the object is now: call it after moving
  /// the object by hand (a pooled bullet reused elsewhere must not draw a streak across).
  void Clear();
  /// The colour and width of a point of that age.
  Color ColorAt(float age) const;
  float WidthAt(float age) const;

  /// The world pass (WorldDrawable.h): the ribbon is projected anew when its points, its look
  /// or the view changed since it was last built.
  bool Prepare(const WorldView& view, float& depth) override;
  void Submit(Renderer& renderer, const WorldView& view) override;

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields, in the order they are written.
  static auto Describe() {
    return Fields(WorldDrawable::Describe(), Field("time", &TrailRenderer::time),
                  Field("startWidth", &TrailRenderer::startWidth), Field("endWidth", &TrailRenderer::endWidth),
                  Field("startColor", &TrailRenderer::startColor), Field("endColor", &TrailRenderer::endColor),
                  Field("minVertexDistance", &TrailRenderer::minVertexDistance),
                  Field("emitting", &TrailRenderer::emitting), Field("blend", &TrailRenderer::blend));
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  float Life(float age) const { return time > 0 ? std::min(1.0f, age / time) : 1.0f; }
  bool BuildRibbon(const WorldView& view, float& depth);

  struct Sample {
    glm::vec2 screen;
    float halfWidth;
    Color32 color;
  };
  std::vector<Point> points_;
  std::vector<Sample> samples_;  // this frame's projected points, kept for their storage
  glm::vec3 head_{0};
  glm::vec3 anchor_{0};  // where the last point was laid (or the trail started)
  WorldGeometry geometry_;
  // What geometry_ was built from; a still frame reuses it.
  struct Built {
    uint64_t view = 0;
    uint64_t points = 0;
    glm::vec3 head{0};
    float time = 0, startWidth = 0, endWidth = 0;
    Color startColor, endColor;
    BlendMode blend = BlendMode::Alpha;
    float depth = 0;
    bool shows = false;
    bool operator==(const Built& other) const {
      return view == other.view && points == other.points && head == other.head && time == other.time &&
             startWidth == other.startWidth && endWidth == other.endWidth && startColor == other.startColor &&
             endColor == other.endColor && blend == other.blend;
    }
  };
  Built built_;
  uint64_t pointsVersion_ = 1;  // grows whenever points_ or their ages change
};

}  // namespace mg
