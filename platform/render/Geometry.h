#pragma once
// Small value types shared by the camera, the renderer and whoever draws through
// them: screen rectangles, rays, planes, boxes, frusta and 2D affine transforms.
// Screen space is in pixels with the origin at the top-left and y growing down.
// Errors: none; a query with no answer returns false.
#include <algorithm>
#include <array>

#include <glm/glm.hpp>

namespace mg {

/// An axis-aligned rectangle: x, y is the top-left corner on screen.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  /// The rectangle spanning two corners; a max below min gives a negative (empty) size.
  static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  /// The right and bottom edges, in pixels (outside the rectangle, see Contains).
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  /// The top-left and bottom-right corners.
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  /// The middle point and the width/height as a vector.
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  glm::vec2 Size() const { return {width, height}; }
  /// True when either side is zero or negative: nothing to draw or hit.
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  /// True when the point is inside; the right and bottom edges are outside.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  /// The overlap of two rectangles (empty, with zero size, when they do not meet).
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  /// True when the two share some area; rectangles that only touch at an edge do not.
  bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// A half-line; direction is normalised by whoever makes one through the camera.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  /// The point `distance` along the direction from the origin (world units when normalised).
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The plane dot(normal, p) + distance = 0; the side the normal points to is "positive".
struct Plane {
  glm::vec3 normal{0, 1, 0};
  float distance = 0;

  /// The ground plane y = 0; or the plane with a normal (normalised by the caller) and offset.
  Plane() = default;
  Plane(glm::vec3 n, float d) : normal(n), distance(d) {}
  /// The plane with the given (normalised) normal through the point.
  Plane(glm::vec3 n, glm::vec3 point) : normal(n), distance(-glm::dot(n, point)) {}
  /// The plane through `point` whose normal is `n` normalised (a zero normal when |n| <= 1e-5).
  static Plane Through(glm::vec3 n, glm::vec3 point) {
    const float length = glm::length(n);
    const glm::vec3 unit = length > 1e-5f ? n / length : glm::vec3(0.0f);
    return Plane(unit, point);
  }
  /// Signed distance from the plane, positive on the normal's side (true scale only for a unit normal).
  float GetDistanceToPoint(glm::vec3 p) const { return glm::dot(normal, p) + distance; }
  /// True when the point lies strictly on the positive side.
  bool GetSide(glm::vec3 p) const { return GetDistanceToPoint(p) > 0; }
  /// Intersects the ray with the plane. False when the ray is parallel or the hit is behind its
  /// origin; enter is the distance along the ray either way (0 when parallel).
  bool Raycast(const Ray& ray, float& enter) const {
    float denom = glm::dot(normal, ray.direction);
    if (std::abs(denom) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / denom;
    return enter > 0;
  }
};

/// An axis-aligned box given by its centre and half size.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};
  /// The box spanning two opposite corners.
  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  /// The lowest and highest corners.
  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }
};

/// The six planes of a camera's view volume, normals pointing inward, in the order
/// left, right, bottom, top, near, far.
struct Frustum {
  enum Side { Left, Right, Bottom, Top, Near, Far };
  std::array<Plane, 6> planes;

  /// True when the point is inside or on every plane.
  bool Contains(glm::vec3 p) const {
    for (const Plane& plane : planes)
      if (plane.GetDistanceToPoint(p) < 0) return false;
    return true;
  }
  /// Conservative box test: false only when the box is wholly outside one plane.
  bool Intersects(const Bounds& box) const {
    for (const Plane& plane : planes) {
      float r = glm::dot(box.extents, glm::abs(plane.normal));
      if (plane.GetDistanceToPoint(box.center) < -r) return false;
    }
    return true;
  }
  /// Conservative sphere test, as for boxes.
  bool Intersects(glm::vec3 center, float radius) const {
    for (const Plane& plane : planes)
      if (plane.GetDistanceToPoint(center) < -radius) return false;
    return true;
  }
};

/// A 2D affine transform in screen space: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// A pure move by t pixels.
  static Affine2D Translation(glm::vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  /// Scaling about the pivot, which stays where it is.
  static Affine2D Scaling(glm::vec2 s, glm::vec2 pivot = {0, 0}) {
    return {s.x, 0, 0, s.y, pivot.x - s.x * pivot.x, pivot.y - s.y * pivot.y};
  }
  /// Rotation by degrees about the pivot; positive turns clockwise on screen (y is down).
  static Affine2D Rotation(float degrees, glm::vec2 pivot = {0, 0});
  /// Where the point lands under this transform.
  glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This transform applied after `inner`.
  Affine2D operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// Exact comparisons (no tolerance): used to skip work for the plain cases.
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
  /// Exact, member by member.
  friend bool operator==(const Affine2D&, const Affine2D&) = default;
};

inline Affine2D Affine2D::Rotation(float degrees, glm::vec2 pivot) {
  float r = glm::radians(degrees);
  float cs = std::cos(r), sn = std::sin(r);
  Affine2D rot{cs, sn, -sn, cs, 0, 0};
  return Translation(pivot) * rot * Translation(-pivot);
}

}  // namespace mg
