/*
 * Builds unit-sized meshes as lists of flat polygon faces and hands them out from a cache shared
 * by its callers. PrimitiveMeshes::Get clamps its numbers, reduces them to a key and looks that up
 * under a lock; on a miss, Build picks the shape function that assembles the faces. The finished
 * mesh is const, so callers share one copy. The shape functions check no ranges themselves and
 * rely on the clamping in Get.
 */
#include "platform/world/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include <glm/geometric.hpp>

namespace mg {
namespace {

constexpr float kTau = 6.28318530718f;

MeshFace Face(glm::vec3 normal, std::vector<glm::vec3> points, glm::vec3 origin, glm::vec3 u, glm::vec3 v) {
  MeshFace face;
  face.normal = normal;
  face.points = std::move(points);
  face.origin = origin;
  face.uAxis = u;
  face.vAxis = v;
  return face;
}

// A square face of the unit cube seen from outside: u to the viewer's right, v up.
MeshFace CubeFace(glm::vec3 normal, glm::vec3 u, glm::vec3 v) {
  const glm::vec3 c = normal * 0.5f;
  const glm::vec3 origin = c - u * 0.5f - v * 0.5f;
  return Face(normal, {origin, origin + u, origin + u + v, origin + v}, origin, u, v);
}

PrimitiveMesh Cube() {
  PrimitiveMesh mesh;
  // Seen from outside, the viewer's right is normal x up (the camera's right is up x forward).
  for (glm::vec3 n : {glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0),
                      glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    // Up must not be parallel to the normal, or the cross product below would be zero; so the top
    // and bottom faces take z as up and the four sides take y.
    glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y > 0 ? 1.0f : -1.0f) : glm::vec3(0, 1, 0);
    glm::vec3 right = glm::cross(n, up);
    mesh.faces.push_back(CubeFace(n, right, up));
  }
  mesh.boundingRadius = 0.866f;
  return mesh;
}

PrimitiveMesh Square(bool lying) {
  PrimitiveMesh mesh;
  mesh.closed = false;
  const glm::vec3 u{1, 0, 0};
  const glm::vec3 v = lying ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 n = lying ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1);
  const glm::vec3 origin = -u * 0.5f - v * 0.5f;
  mesh.faces.push_back(Face(n, {origin, origin + u, origin + u + v, origin + v}, origin, u, v));
  // Half the diagonal of a unit square is about 0.70711, rounded up here so the corners stay
  // inside.
  mesh.boundingRadius = 0.7072f;
  return mesh;
}

glm::vec3 Around(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

PrimitiveMesh Disc(int segments) {
  PrimitiveMesh mesh;
  mesh.closed = false;
  std::vector<glm::vec3> points;
  // Clockwise seen from above in this left-handed frame, like the other faces' outlines.
  for (int i = 0; i < segments; ++i) points.push_back(Around(-kTau * float(i) / float(segments), 0.5f, 0));
  mesh.faces.push_back(Face({0, 1, 0}, std::move(points), {-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 0, 1}));
  mesh.boundingRadius = 0.5f;
  return mesh;
}

PrimitiveMesh Ring(int segments, float inner) {
  PrimitiveMesh mesh;
  mesh.closed = false;
  for (int i = 0; i < segments; ++i) {
    const float a0 = -kTau * float(i) / float(segments), a1 = -kTau * float(i + 1) / float(segments);
    // Each segment is its own quad because a ring is not convex. They share one origin and axes,
    // so a texture spreads across the whole ring instead of repeating per segment.
    mesh.faces.push_back(Face({0, 1, 0}, {Around(a0, inner, 0), Around(a0, 0.5f, 0), Around(a1, 0.5f, 0), Around(a1, inner, 0)},
                              {-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 0, 1}));
  }
  mesh.boundingRadius = 0.5f;
  return mesh;
}

PrimitiveMesh Cylinder(int segments) {
  PrimitiveMesh mesh;
  std::vector<glm::vec3> top, bottom;
  for (int i = 0; i < segments; ++i) {
    const float a = kTau * float(i) / float(segments);
    // The caps take opposite angle signs so each outline turns the same way about its own outward
    // normal.
    top.push_back(Around(-a, 0.5f, 0.5f));
    bottom.push_back(Around(a, 0.5f, -0.5f));
  }
  mesh.faces.push_back(Face({0, 1, 0}, top, {-0.5f, 0.5f, -0.5f}, {1, 0, 0}, {0, 0, 1}));
  mesh.faces.push_back(Face({0, -1, 0}, bottom, {-0.5f, -0.5f, 0.5f}, {1, 0, 0}, {0, 0, -1}));
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * float(i) / float(segments), a1 = kTau * float(i + 1) / float(segments);
    const glm::vec3 n0 = Around(a0, 1, 0), n1 = Around(a1, 1, 0);
    const glm::vec3 p0 = Around(a0, 0.5f, -0.5f), p1 = Around(a1, 0.5f, -0.5f);
    // The normal points midway between the two edge directions. With three segments these are 120
    // degrees apart; with two they would cancel and leave nothing to normalize, so the minimum of
    // three set in Get matters.
    MeshFace side = Face(glm::normalize(n0 + n1), {p1, p0, p0 + glm::vec3(0, 1, 0), p1 + glm::vec3(0, 1, 0)}, p1,
                         p0 - p1, {0, 1, 0});
    // Must follow the order of points: p1, p0, then the two above them. Neighbouring sides give
    // their shared edge the same normal, which hides the seam in smooth shading.
    side.smoothNormals = {n1, n0, n0, n1};
    mesh.faces.push_back(std::move(side));
  }
  mesh.boundingRadius = 0.7072f;
  return mesh;
}

PrimitiveMesh Cone(int segments) {
  PrimitiveMesh mesh;
  std::vector<glm::vec3> bottom;
  for (int i = 0; i < segments; ++i) bottom.push_back(Around(kTau * float(i) / float(segments), 0.5f, -0.5f));
  mesh.faces.push_back(Face({0, -1, 0}, bottom, {-0.5f, -0.5f, 0.5f}, {1, 0, 0}, {0, 0, -1}));
  const glm::vec3 apex{0, 0.5f, 0};
  // The side's normal leans up by the slope: half a unit out for every unit up.
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * float(i) / float(segments), a1 = kTau * float(i + 1) / float(segments);
    const glm::vec3 p0 = Around(a0, 0.5f, -0.5f), p1 = Around(a1, 0.5f, -0.5f);
    auto slope = [](float a) { return glm::normalize(Around(a, 1, 0.5f)); };
    MeshFace side = Face(glm::normalize(slope(a0) + slope(a1)), {p1, p0, apex}, p1, p0 - p1, apex - p1);
    // The apex has no single normal, so each side uses the one at its middle angle there.
    side.smoothNormals = {slope(a1), slope(a0), slope((a0 + a1) * 0.5f)};
    mesh.faces.push_back(std::move(side));
  }
  mesh.boundingRadius = 0.7072f;
  return mesh;
}

PrimitiveMesh Gem() {
  PrimitiveMesh mesh;
  const glm::vec3 top{0, 0.5f, 0}, bottom{0, -0.5f, 0};
  const glm::vec3 ring[4] = {{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 a = ring[i], b = ring[(i + 1) % 4];
    // The three corners are equally long and at right angles, so their sum is normal to the face:
    // for i = 0 it is (0.5, 0.5, 0.5) before normalizing.
    const glm::vec3 nTop = glm::normalize(a + b + top);
    mesh.faces.push_back(Face(nTop, {a, b, top}, a, b - a, top - a));
    const glm::vec3 nBottom = glm::normalize(a + b + bottom);
    mesh.faces.push_back(Face(nBottom, {b, a, bottom}, b, a - b, bottom - b));
  }
  mesh.boundingRadius = 0.5f;
  return mesh;
}

// Has no faces, only a radius, so drawing it depends on recognising the kind rather than walking
// the faces.
PrimitiveMesh Sphere() {
  PrimitiveMesh mesh;
  mesh.boundingRadius = 0.5f;
  return mesh;
}

PrimitiveMesh Build(MeshKind kind, int segments, float inner) {
  PrimitiveMesh mesh;
  switch (kind) {
    case MeshKind::Cube: mesh = Cube(); break;
    case MeshKind::Quad: mesh = Square(false); break;
    case MeshKind::Plane: mesh = Square(true); break;
    case MeshKind::Disc: mesh = Disc(segments); break;
    case MeshKind::Ring: mesh = Ring(segments, inner); break;
    case MeshKind::Cylinder: mesh = Cylinder(segments); break;
    case MeshKind::Cone: mesh = Cone(segments); break;
    case MeshKind::Sphere: mesh = Sphere(); break;
    case MeshKind::Gem: mesh = Gem(); break;
  }
  // The shape functions leave kind at its default, Cube, and the assignments above overwrite the
  // whole mesh, so it is set last.
  mesh.kind = kind;
  return mesh;
}

}  // namespace

std::shared_ptr<const PrimitiveMesh> PrimitiveMeshes::Get(MeshKind kind, int segments, float innerRadius) {
  static std::mutex mutex;
  static std::map<std::tuple<MeshKind, int, float>, std::shared_ptr<const PrimitiveMesh>> meshes;
  segments = std::clamp(segments, 3, 64);
  innerRadius = std::clamp(innerRadius, 0.0f, 0.49f);
  const bool round = kind == MeshKind::Disc || kind == MeshKind::Ring || kind == MeshKind::Cylinder || kind == MeshKind::Cone;
  // Only parameters that affect the shape enter the key: a Cube asked for with 10 or 20 segments
  // is one entry, and a Disc with 100 segments shares the entry for 64.
  const auto key = std::make_tuple(kind, round ? segments : 0, kind == MeshKind::Ring ? innerRadius : 0.0f);
  std::lock_guard lock(mutex);
  auto& slot = meshes[key];
  // Building under the lock keeps two threads from making the same mesh twice. If Build throws,
  // the slot stays null and the next call tries again.
  if (!slot) slot = std::make_shared<const PrimitiveMesh>(Build(kind, segments, innerRadius));
  return slot;
}

}  // namespace mg
