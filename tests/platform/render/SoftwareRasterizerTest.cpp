// The convex fill against the triangle fill it stands in for: the same pixels over shapes,
// blend modes and clips, drawn over a patterned background so every blend shows.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/SoftwareRasterizer.h"

namespace mg::test {
namespace {

constexpr int kW = 64, kH = 48;

struct Target {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kW) * kH);
  SoftwareRasterizer raster{pixels.data(), kW, kH, kW * 4};
  Target() {
    for (int i = 0; i < kW * kH; ++i) pixels[size_t(i)] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
  }
};

std::vector<Vertex> Points(const std::vector<glm::vec2>& at, Color32 color) {
  std::vector<Vertex> points;
  for (glm::vec2 p : at) points.push_back({p, color, {0, 0}});
  return points;
}

// A regular polygon (a mesh's rounded piece) around a centre, turning either way.
std::vector<glm::vec2> Ring(glm::vec2 center, float radius, int sides, float phase, bool clockwise = false) {
  std::vector<glm::vec2> ring;
  for (int i = 0; i < sides; ++i) {
    const float a = phase + 6.2831853f * float(clockwise ? -i : i) / float(sides);
    ring.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return ring;
}

struct Case {
  std::string name;
  std::vector<glm::vec2> points;
  bool aroundCenter = false;  // fanned about an inner point instead of the first point
};

std::vector<Case> Shapes() {
  return {
      {"axis square on pixel centres", {{8.5f, 8.5f}, {30.5f, 8.5f}, {30.5f, 30.5f}, {8.5f, 30.5f}}},
      {"quad off the grid", {{3.3f, 5.7f}, {41.2f, 2.1f}, {47.9f, 29.4f}, {9.6f, 37.05f}}},
      {"triangle-thin wedge", {{2.2f, 3.1f}, {60.7f, 20.3f}, {58.1f, 24.9f}}},
      {"hexagon", Ring({31.7f, 23.2f}, 17.3f, 6, 0.31f)},
      {"rounded piece, 24 sides", Ring({20.4f, 19.6f}, 15.2f, 24, 0.05f)},
      {"clockwise octagon", Ring({40.1f, 22.9f}, 13.7f, 8, 0.7f, true)},
      {"mostly off the target", Ring({60.3f, 44.8f}, 19.1f, 10, 0.2f)},
      {"tiny", {{10.2f, 10.1f}, {11.9f, 10.4f}, {11.1f, 12.2f}}},
      {"piece around its centre", Ring({30.2f, 24.3f}, 16.6f, 16, 0.12f), true},
      {"flat top and bottom", {{10.0f, 6.5f}, {50.0f, 6.5f}, {56.3f, 20.0f}, {50.0f, 40.5f}, {10.0f, 40.5f}}},
  };
}

struct Look {
  std::string name;
  Color32 color;
  BlendMode mode;
};

const Look kLooks[] = {
    {"opaque", {200, 40, 90, 255}, BlendMode::Alpha},
    {"translucent", {30, 220, 140, 97}, BlendMode::Alpha},
    {"additive", {120, 60, 250, 160}, BlendMode::Additive},
    {"replace", {10, 20, 30, 40}, BlendMode::None},
    {"invisible", {255, 255, 255, 0}, BlendMode::Alpha},
};

TEST(SoftwareRasterizerConvex, SamePixelsAsItsFanOfTriangles) {
  const Rect clips[] = {{0, 0, kW, kH}, {12.4f, 9.6f, 29.3f, 21.1f}};
  for (const Case& shape : Shapes()) {
    for (const Look& look : kLooks) {
      for (int clip = 0; clip < 2; ++clip) {
        SCOPED_TRACE(shape.name + ", " + look.name + (clip ? ", clipped" : ""));
        std::vector<Vertex> points = Points(shape.points, look.color);
        const Vertex apex{shape.points.empty() ? glm::vec2(0) : shape.points[0], look.color, {0, 0}};
        Vertex center = apex;
        if (shape.aroundCenter) {
          glm::vec2 sum{0};
          for (glm::vec2 p : shape.points) sum += p;
          center.position = sum / float(shape.points.size()) + glm::vec2(0.37f, -0.21f);
        }
        Target triangles, convex;
        triangles.raster.SetClip(clip ? &clips[1] : nullptr);
        convex.raster.SetClip(clip ? &clips[1] : nullptr);
        const size_t n = points.size();
        if (shape.aroundCenter) {
          for (size_t i = 0; i < n; ++i)
            triangles.raster.FillTriangle(center, points[i], points[(i + 1) % n], look.mode, nullptr);
        } else {
          for (size_t i = 1; i + 1 < n; ++i) triangles.raster.FillTriangle(points[0], points[i], points[i + 1], look.mode, nullptr);
        }
        std::vector<const Vertex*> polygon;
        for (const Vertex& p : points) polygon.push_back(&p);
        ASSERT_TRUE(convex.raster.FillConvex(polygon.data(), int(n), look.mode));
        int differing = 0;
        for (size_t i = 0; i < triangles.pixels.size(); ++i) differing += triangles.pixels[i] != convex.pixels[i];
        EXPECT_EQ(differing, 0);
      }
    }
  }
}

TEST(SoftwareRasterizerConvex, RefusesWhatItCannotFillAsOneSpanARow) {
  const Color32 c{1, 2, 3, 255};
  const struct {
    std::string name;
    std::vector<glm::vec2> points;
  } refused[] = {
      {"two points", {{1, 1}, {9, 9}}},
      {"concave dart", {{5, 5}, {40, 10}, {15, 15}, {40, 30}}},
      {"three in a line", {{5, 5}, {15, 5}, {25, 5}, {15, 20}}},
      {"repeated point", {{5, 5}, {25, 5}, {25, 5}, {15, 20}}},
      {"star wound twice", {{30, 2}, {40, 40}, {4, 14}, {56, 14}, {20, 40}}},
      {"not finite", {{5, 5}, {std::nanf(""), 5}, {15, 20}}},
  };
  for (const auto& shape : refused) {
    SCOPED_TRACE(shape.name);
    Target target;
    const std::vector<uint32_t> before = target.pixels;
    std::vector<Vertex> points = Points(shape.points, c);
    std::vector<const Vertex*> polygon;
    for (const Vertex& p : points) polygon.push_back(&p);
    EXPECT_FALSE(target.raster.FillConvex(polygon.data(), int(polygon.size()), BlendMode::Alpha));
    EXPECT_EQ(target.pixels, before) << "nothing drawn";
  }
}

}  // namespace
}  // namespace mg::test
