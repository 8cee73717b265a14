#pragma once
// The shapes world renderers are built from, in their object's own space (a left-handed
// frame, y up, +z forward), each centred on the origin and one unit across:
//   Cube      the unit cube (blocks, turret bodies; scale it into boxes and slabs)
//   Quad      a unit square in the xy plane, facing -z (toward a camera that looks along +z)
//   Plane     a unit square in the xz plane, facing +y (cells, slot floors, splats, markers)
//   Disc      a unit-diameter circle in the xz plane, facing +y (shadows, dots, bases)
//   Ring      a flat ring in the xz plane, outer diameter 1, inner diameter 2 * innerRadius
//   Cylinder  unit diameter, unit height along y (turret bases, barrels turned along z)
//   Cone      unit base diameter at y = -0.5, apex at y = +0.5 (tips, roofs)
//   Sphere    a ball of unit diameter, drawn as a shaded disc facing the camera (bullets)
//   Gem       an octahedron one unit tall and wide (gems, keys' bits)
// Flat shapes (Quad, Plane, Disc, Ring) are seen from both sides; closed ones show only
// the faces turned toward the camera, and being convex those never overlap each other.
//
// Errors: none; out-of-range segment counts and radii are clamped.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/reflect/EnumNames.h"

namespace mg {

enum class MeshKind : uint8_t { Cube, Quad, Plane, Disc, Ring, Cylinder, Cone, Sphere, Gem };

/// The names templates use for the shapes.
constexpr auto DescribeEnum(MeshKind) {
  using enum MeshKind;
  return EnumNames<MeshKind>({{Cube, "Cube"},
                              {Quad, "Quad"},
                              {Plane, "Plane"},
                              {Disc, "Disc"},
                              {Ring, "Ring"},
                              {Cylinder, "Cylinder"},
                              {Cone, "Cone"},
                              {Sphere, "Sphere"},
                              {Gem, "Gem"}});
}

/// One flat face: a convex polygon with its outward normal. Surface coordinates follow
/// the face's own axes: a point p has u = dot(p - origin, uAxis) / |uAxis|^2 and v likewise,
/// so (0, 0) to (1, 1) spans the face (for a disc, the square around it).
struct MeshFace {
  glm::vec3 normal{0, 1, 0};
  std::vector<glm::vec3> points;
  /// Per point normals for smooth shading (round sides); empty means flat.
  std::vector<glm::vec3> smoothNormals;
  glm::vec3 origin{0};
  glm::vec3 uAxis{1, 0, 0};
  glm::vec3 vAxis{0, 0, 1};
};

struct PrimitiveMesh {
  MeshKind kind = MeshKind::Cube;
  std::vector<MeshFace> faces;
  /// Closed shapes hide their back faces; flat ones are seen from both sides.
  bool closed = true;
  /// The radius around the origin that holds the whole shape.
  float boundingRadius = 0.87f;
};

class PrimitiveMeshes {
 public:
  /// The shape of a kind, built once per (kind, segments, innerRadius) and shared.
  /// segments (round shapes) is clamped to [3, 64]; innerRadius (Ring) to [0, 0.49].
  static std::shared_ptr<const PrimitiveMesh> Get(MeshKind kind, int segments = 24, float innerRadius = 0.35f);
};

}  // namespace mg
