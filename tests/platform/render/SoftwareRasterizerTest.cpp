// The convex fill against the triangle fill it stands in for: the same pixels over shapes,
// blend modes and clips, drawn over a patterned background so every blend shows. The
// triangle fill against a plain reference: pixel centres inside the triangle, colours
// interpolated across it, also where the triangle runs off the target's left and top.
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

// Shaded triangles (a lit mesh's faces: opaque corners of three colours) and translucent ones,
// over and off every edge of the target, against centres tested by edge functions and colours
// interpolated from the corners. A centre within a hair of an edge may go either way, so a
// stray pixel or two is allowed; a pixel column off at an edge (a rounding slip in where a row
// starts, as for negative coordinates) is not.
TEST(SoftwareRasterizerTriangle, CoversTheCentresInsideAndInterpolatesItsCorners) {
  struct Tri {
    const char* name;
    glm::vec2 p[3];
  };
  const Tri tris[] = {
      {"inside", {{5.3f, 4.1f}, {52.7f, 13.9f}, {17.2f, 41.6f}}},
      {"off the left and top", {{-11.3f, -6.2f}, {30.4f, 7.7f}, {-3.9f, 33.1f}}},
      {"off the right and bottom", {{40.6f, 20.2f}, {77.1f, 35.3f}, {50.8f, 61.4f}}},
      {"a sliver", {{2.2f, 44.6f}, {60.9f, 3.3f}, {61.7f, 5.1f}}},
      {"wound the other way", {{17.2f, 41.6f}, {52.7f, 13.9f}, {5.3f, 4.1f}}},
      // Edges a fraction of a pixel inside the target's first column and row: their first
      // pixel is column (row) 0, from an edge less half a pixel just below zero.
      {"left edge at x = 0.2", {{0.2f, 3.3f}, {0.2f, 40.7f}, {30.6f, 20.1f}}},
      {"top edge at y = 0.3", {{3.1f, 0.3f}, {50.3f, 0.3f}, {20.2f, 30.7f}}},
  };
  const Color32 corners[3] = {{250, 10, 40, 255}, {20, 230, 60, 255}, {30, 70, 240, 255}};
  for (const Tri& tri : tris) {
    for (uint8_t alpha : {uint8_t(255), uint8_t(150)}) {
      SCOPED_TRACE(std::string(tri.name) + (alpha == 255 ? ", opaque" : ", translucent"));
      Target target;
      const std::vector<uint32_t> before = target.pixels;
      Vertex v[3];
      for (int k = 0; k < 3; ++k) v[k] = {tri.p[k], {corners[k].r, corners[k].g, corners[k].b, alpha}, {0, 0}};
      target.raster.FillTriangle(v[0], v[1], v[2], BlendMode::Alpha, nullptr);
      const glm::vec2 a = tri.p[0], b = tri.p[1], c = tri.p[2];
      auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
      const float area = edge(a, b, c);
      int wrongCoverage = 0, wrongColour = 0, covered = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const glm::vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
          const float wa = edge(b, c, centre) / area, wb = edge(c, a, centre) / area, wc = edge(a, b, centre) / area;
          const bool inside = wa > 0 && wb > 0 && wc > 0;
          const uint32_t got = target.pixels[size_t(y) * kW + size_t(x)], was = before[size_t(y) * kW + size_t(x)];
          if (inside != (got != was)) {
            ++wrongCoverage;
            continue;
          }
          if (!inside) continue;
          ++covered;
          for (int shift : {16, 8, 0}) {
            const int channel = shift == 16 ? 0 : shift == 8 ? 1 : 2;
            auto byte = [&](const Color32& col) { return float(channel == 0 ? col.r : channel == 1 ? col.g : col.b); };
            const float source = wa * byte(corners[0]) + wb * byte(corners[1]) + wc * byte(corners[2]);
            const float under = float((was >> shift) & 0xff);
            const float expected = (source * float(alpha) + under * float(255 - alpha)) / 255.0f;
            if (std::abs(float((got >> shift) & 0xff) - expected) > 2.0f) ++wrongColour;
          }
          if (alpha == 255 && (got >> 24) != 255) ++wrongColour;
        }
      EXPECT_GT(covered, 20);
      EXPECT_LE(wrongCoverage, 2);
      EXPECT_EQ(wrongColour, 0);
    }
  }
}

}  // namespace
}  // namespace mg::test
