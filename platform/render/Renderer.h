#pragma once
// The draw API the game and the UI draw through. Calls between BeginFrame and EndFrame
// are recorded (shapes become triangles at once, text becomes glyph instances), and
// EndFrame hands the frame to the backend sorted by layer, then by submission order.
// A frame that records exactly what the last drawn one did is neither drawn nor presented
// (the target still shows it); Invalidate forces the next one (an expose, a lost target).
//
// Coordinates are screen pixels: origin top-left, y down. Angles are degrees, 0 along
// +x, growing clockwise on screen. Outlines are drawn inside the shape's edge.
// The state (layer, clip, transform, opacity, blend) applies to later calls only.
// Errors: construction without fonts throws std::invalid_argument; drawing never throws (an image
// that cannot load is 0 and logged, a quad behind the camera returns false).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/render/IFontMetrics.h"
#include "platform/render/TextLayout.h"

namespace mg {

class Camera;

struct FrameStats {
  int commands = 0;
  int vertices = 0;
  int indices = 0;
  int glyphs = 0;
  int batches = 0;  // draw calls (window) or commands (offscreen) the backend ran; 0 for the null one
  bool skipped = false;  // the frame equalled the one on the target, so the backend was not called
};

class Renderer {
 public:
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // --- Frame ---------------------------------------------------------------------
  /// Starts recording a frame at the target's current size; resets the state.
  void BeginFrame();
  /// Sets the colour the frame is cleared to (black unless set).
  void Clear(Color color);
  /// Sorts the recorded frame, draws it and presents it, unless it is the frame the target
  /// already shows (same size, same recorded drawing) and nothing invalidated it.
  void EndFrame();
  /// Makes the next EndFrame draw and present even an unchanged frame (the window was exposed,
  /// its pixels or textures were lost).
  void Invalidate() { redraw_ = true; }
  /// Frames drawn by the backend and frames skipped as unchanged, since construction.
  int64_t FramesDrawn() const { return framesDrawn_; }
  int64_t FramesSkipped() const { return framesSkipped_; }
  /// The target size in pixels (as of the last BeginFrame).
  glm::ivec2 Size() const { return size_; }
  /// The frame last recorded, sorted once EndFrame ran; for tests and tools.
  const DrawList& Frame() const { return list_; }
  /// What the last EndFrame sent to the backend (for benchmarks and the headless summary).
  FrameStats Stats() const { return stats_; }

  // --- State ---------------------------------------------------------------------
  /// Lower layers are drawn first; equal layers keep submission order.
  void SetLayer(int layer) { layer_ = layer; }
  /// The layer later draws go to.
  int Layer() const { return layer_; }
  /// Restricts drawing to a rectangle (in the current transform's space, taken as its
  /// screen bounding box) intersected with the clip already in force.
  void PushClip(const Rect& rect);
  /// Ends the matching PushClip; an unmatched pop is logged and ignored, as for the other Pops.
  void PopClip();
  /// The clip in force in screen pixels, or the whole target.
  Rect CurrentClip() const;
  /// Composes a transform applied to later vertices (text glyphs are scaled bitmaps:
  /// pass the final pixel size in TextStyle for crisp text).
  void PushTransform(const Affine2D& transform);
  /// Ends the matching PushTransform.
  void PopTransform();
  /// The composed transform in force (identity at the frame's start).
  const Affine2D& CurrentTransform() const { return transforms_.back(); }
  /// Multiplies the alpha of everything drawn until the matching PopOpacity.
  void PushOpacity(float opacity);
  /// Ends the matching PushOpacity.
  void PopOpacity();
  /// How later draws combine with what is below (alpha unless set); kept until changed or the
  /// next BeginFrame.
  void SetBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode GetBlendMode() const { return blend_; }

  // --- Shapes ----------------------------------------------------------------------
  /// Shapes in the current transform's space; a Draw form strokes the outline `thickness`
  /// pixels wide, a Fill form covers the inside. Nothing is drawn outside the clip.
  void FillRect(const Rect& rect, Color color);
  void DrawRect(const Rect& rect, float thickness, Color color);
  /// A rectangle with round corners; the radius is capped at half the shorter side.
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  void DrawRoundedRect(const Rect& rect, float radius, float thickness, Color color);
  /// Circles and ellipses about a centre, radii in pixels (the ring drawn inside the edge, as for
  /// rectangles); a zero radius draws nothing.
  void FillCircle(glm::vec2 center, float radius, Color color) { FillEllipse(center, {radius, radius}, color); }
  void DrawCircle(glm::vec2 center, float radius, float thickness, Color color) {
    DrawEllipse(center, {radius, radius}, thickness, color);
  }
  void FillEllipse(glm::vec2 center, glm::vec2 radii, Color color);
  void DrawEllipse(glm::vec2 center, glm::vec2 radii, float thickness, Color color);
  /// A straight segment of the given thickness, centred on the line, square ends.
  void DrawLine(glm::vec2 from, glm::vec2 to, float thickness, Color color);
  void DrawPolyline(std::span<const glm::vec2> points, float thickness, Color color, bool closed = false);
  /// A convex polygon (a fan from the first point).
  void FillPolygon(std::span<const glm::vec2> points, Color color);
  /// A convex polygon with one colour per point, blended across the surface.
  void FillPolygon(std::span<const glm::vec2> points, std::span<const Color> colors);
  /// A quad (corners in order around it) with per-corner colours, optionally textured:
  /// the image's corners (0,0), (1,0), (1,1), (0,1) map to the quad's corners in order.
  void FillQuad(const std::array<glm::vec2, 4>& corners, const std::array<Color, 4>& colors, ImageId image = 0);
  /// Projects a world quad through the camera and fills it. False (nothing drawn) when a
  /// corner is at or behind the near plane.
  bool FillWorldQuad(const Camera& camera, const std::array<glm::vec3, 4>& corners, Color color);
  /// A pie slice from startAngle over sweepAngle degrees (negative sweeps run anticlockwise).
  void FillSector(glm::vec2 center, float radius, float startAngle, float sweepAngle, Color color);
  /// A slice of a ring between two radii; a sweep of 360 gives the whole ring.
  void FillRing(glm::vec2 center, float innerRadius, float outerRadius, float startAngle, float sweepAngle,
                Color color);
  /// A rectangle revealed by a sweep around its centre: the radial fill of an image.
  /// fillAmount is in [0, 1]; the image is optional (0 fills with the colour).
  void FillRadial(const Rect& rect, float fillAmount, float startAngle, bool clockwise, Color color,
                  ImageId image = 0);
  /// Raw triangles; indices refer to the given vertices. Positions go through the
  /// current transform and colours through the opacity.
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, ImageId image = 0);

  // --- Images ------------------------------------------------------------------------
  /// Loads an image file (PNG or any format the backend reads) once per path; 0 and a logged error on failure.
  ImageId LoadImage(const std::string& path);
  /// Pixel size of a loaded image, (0, 0) for none.
  glm::ivec2 ImageSize(ImageId image) const;
  /// Draws the image's uv sub-rectangle (normalised) stretched over dst, tinted.
  void DrawImage(ImageId image, const Rect& dst, Color tint = colors::White, const Rect& uv = {0, 0, 1, 1});

  // --- Text -------------------------------------------------------------------------
  /// Registers a font file under a name (an existing name is repointed); its id.
  FontId RegisterFont(std::string_view name, const std::string& path);
  /// The id of a registered font name, or -1.
  FontId FindFont(std::string_view name) const;
  /// The size of text as DrawText lays it out; wrapWidth > 0 breaks lines to fit.
  TextMetrics MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0) const;
  /// Draws text aligned inside the box (style.wrap breaks lines at the box width).
  /// Text that does not fit overflows the box; clip it if it must not.
  void DrawText(std::string_view text, const Rect& box, const TextStyle& style);
  /// Draws one or more lines anchored at a point by the style's alignment
  /// (Center/Middle centres the text on the point, Right/Bottom ends it there).
  void DrawText(std::string_view text, glm::vec2 anchor, const TextStyle& style);
  /// Draws text anchored as above over copies of it in outlineColor moved by each offset (pixels,
  /// in the current transform's space): an outline. Recorded as one text, so a backend can draw
  /// the label as one piece; the pixels are those of the copies drawn first, then the text.
  void DrawOutlinedText(std::string_view text, glm::vec2 anchor, const TextStyle& style, Color outlineColor,
                        std::span<const glm::vec2> offsets);
  /// The largest whole size in [minSize, maxSize] at which the text fits the box
  /// (wrapping at its width when style.wrap); minSize when nothing fits.
  float BestFitSize(std::string_view text, const Rect& box, const TextStyle& style, float minSize,
                    float maxSize) const;
  /// True when the font's file was found (otherwise text is measured approximately, not drawn).
  bool IsFontLoaded(FontId font) const;

 protected:
  /// A renderer laying text out with `fonts` (which must not be null).
  explicit Renderer(std::shared_ptr<IFontMetrics> fonts);

  /// The target's size in pixels for the frame about to be recorded.
  virtual glm::ivec2 BackendBeginFrame() = 0;
  /// Draws and presents a sorted frame; returns the number of draw calls made.
  virtual int BackendEndFrame(const DrawList& list) = 0;
  /// Loads an image's pixels for later drawing and reports its size.
  virtual bool BackendLoadImage(ImageId image, const std::string& path, glm::ivec2& size) = 0;

 private:
  struct ImageEntry {
    std::string path;
    glm::ivec2 size{0};
  };

  // Opens (or continues, when the state matches the previous command) a geometry command.
  DrawCommand& Geometry(ImageId image);
  void AddVertex(DrawCommand& cmd, glm::vec2 p, Color32 c, glm::vec2 uv = {0, 0});
  void AddTriangle(DrawCommand& cmd, int i0, int i1, int i2);
  Color32 Shade(Color color) const;
  bool Culled() const;
  void FillFan(glm::vec2 center, std::span<const glm::vec2> rim, Color color, bool closed);
  void FillStrip(std::span<const glm::vec2> outer, std::span<const glm::vec2> inner, Color color, bool closed);
  void LayoutAndRecord(std::string_view text, const Rect& box, const TextStyle& style, bool anchorOnly,
                       Color outlineColor = colors::Clear, std::span<const glm::vec2> outlineOffsets = {});

  std::shared_ptr<IFontMetrics> fonts_;
  DrawList list_;
  DrawList shown_;  // the frame the backend last drew; swapped with list_, so no copy is made
  bool redraw_ = true;
  bool listShown_ = false;  // list_ is the frame the backend drew last
  glm::ivec2 shownSize_{0};
  int64_t framesDrawn_ = 0, framesSkipped_ = 0;
  FrameStats stats_;
  glm::ivec2 size_{0};
  int layer_ = 0;
  BlendMode blend_ = BlendMode::Alpha;
  std::vector<int> clipStack_;
  std::vector<Affine2D> transforms_;
  std::vector<float> opacities_;
  uint32_t nextOrder_ = 0;
  std::vector<ImageEntry> images_;  // index = id - 1
  mutable TextLayoutResult layout_;
  std::vector<glm::vec2> scratchA_, scratchB_;
};

}  // namespace mg
