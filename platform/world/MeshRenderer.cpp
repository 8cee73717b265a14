/*
 * Projects a primitive shape to screen triangles, shades them and keeps the result until something
 * it depends on changes. Setters take a new stamp through Changed; Prepare culls the shape,
 * compares stamps and the world matrix, and calls Build when they differ; Submit then draws the
 * kept geometry. Prepare must therefore run before Submit and before RenderQueue is read for the
 * frame. Build treats spheres, mask textures and plain or image faces in three separate ways.
 */
#include "platform/world/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/world/ChangeStamp.h"
#include "platform/world/Material.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/ProceduralTextures.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldView.h"

namespace mg {
namespace {

constexpr float kTau = 6.28318530718f;

// Finds where a point lies along each face axis, assuming the axes are perpendicular. Dividing by
// the squared length makes a full axis count as 1: with uAxis (2, 0, 0), a point 1 unit along
// gives 2 / 4 = 0.5.
glm::vec2 FaceUv(const MeshFace& face, const glm::vec3& point) {
  const glm::vec3 d = point - face.origin;
  return {glm::dot(d, face.uAxis) / glm::dot(face.uAxis, face.uAxis), glm::dot(d, face.vAxis) / glm::dot(face.vAxis, face.vAxis)};
}

bool Inside(glm::vec2 p) { return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1; }

// Cuts a polygon to the unit square (Sutherland-Hodgman, one edge at a time).
void ClipToUnitSquare(std::vector<glm::vec2>& polygon, std::vector<glm::vec2>& scratch) {
  // Edges 0 and 1 cut at x = 0 and x = 1, edges 2 and 3 at y = 0 and y = 1. A polygon wholly
  // outside one edge becomes empty and ends the loop.
  for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
    const int axis = edge / 2;
    const bool low = edge % 2 == 0;
    auto in = [&](glm::vec2 p) { return low ? p[axis] >= 0 : p[axis] <= 1; };
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
      if (in(a)) scratch.push_back(a);
      if (in(a) != in(b)) {
        const float bound = low ? 0.0f : 1.0f;
        // The two ends lie on different sides of the bound, so the divisor cannot be zero. From x
        // = -1 to x = 3 with bound 0, t is 1 / 4.
        const float t = (bound - a[axis]) / (b[axis] - a[axis]);
        scratch.push_back(a + (b - a) * t);
      }
    }
    polygon.swap(scratch);
  }
}

// Takes the longest of the three axis columns, so a scale of (1, 2, 3) gives 3.
float MaxScale(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

bool Finite(const glm::mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!std::isfinite(m[c][r])) return false;
  return true;
}

}  // namespace

// Members initialise in declaration order, so shape_ must stay declared after the three values it
// is made from.
MeshRenderer::MeshRenderer() : shape_(PrimitiveMeshes::Get(mesh_, segments_, innerRadius_)) { Changed(); }

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Changed() { stamp_ = NextChangeStamp(); }

void MeshRenderer::SetMesh(MeshKind mesh) {
  if (mesh == mesh_) return;
  mesh_ = mesh;
  shape_ = PrimitiveMeshes::Get(mesh_, segments_, innerRadius_);
  Changed();
}

void MeshRenderer::SetSegments(int segments) {
  // Clamping before comparing means that asking for 100 when the count is already 64 changes
  // nothing and causes no rebuild.
  segments = std::clamp(segments, 3, 64);
  if (segments == segments_) return;
  segments_ = segments;
  shape_ = PrimitiveMeshes::Get(mesh_, segments_, innerRadius_);
  Changed();
}

void MeshRenderer::SetInnerRadius(float radius) {
  radius = std::clamp(radius, 0.0f, 0.49f);
  if (radius == innerRadius_) return;
  innerRadius_ = radius;
  shape_ = PrimitiveMeshes::Get(mesh_, segments_, innerRadius_);
  Changed();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  shared_ = std::move(material);
  // The path no longer describes the material; a caller that knows the new path sets it after this
  // call.
  sharedPath_.clear();
  own_ = false;
  Changed();
}

// The returned reference is to the member itself, so it follows a later SetSharedMaterial.
// Clearing the path makes MaterialJson write the copy out in full instead of naming the resource
// it came from.
const std::shared_ptr<Material>& MeshRenderer::material() {
  if (!own_) {
    shared_ = shared_ ? shared_->Clone() : std::make_shared<Material>("Default (Instance)");
    sharedPath_.clear();
    own_ = true;
    Changed();
  }
  return shared_;
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  if (block == block_) return;
  block_ = block;
  Changed();
}

SurfaceLook MeshRenderer::Look() const { return block_.Apply(shared_.get()); }

int MeshRenderer::RenderQueue() const { return queue_; }

Json MeshRenderer::MaterialJson() const {
  if (!shared_) return Json();
  // A material loaded by path is written as that path even if it was edited since, so such edits
  // are not saved.
  if (!sharedPath_.empty()) return sharedPath_;
  return WriteJson(*shared_);
}

void MeshRenderer::SetMaterialJson(Json value) {
  if (value.is_null()) return SetSharedMaterial(nullptr);
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    // Load runs before anything is changed, so if it throws the previous material stays. The path
    // is assigned afterwards because SetSharedMaterial clears it.
    SetSharedMaterial(MaterialLibrary::Of(Manager()).Load(path));
    sharedPath_ = path;
    return;
  }
  SetSharedMaterial(MaterialLibrary::FromJson(nlohmann::json(value), "inline material of " + gameObject().Name()));
}

void MeshRenderer::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void MeshRenderer::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

bool MeshRenderer::Prepare(const WorldView& view, float& depth) {
  const glm::mat4 world = transform().LocalToWorldMatrix();
  // A NaN in the matrix would also compare unequal to itself below and force a rebuild on each
  // call.
  if (!Finite(world)) return false;
  const glm::vec3 center(world[3]);
  if (!view.MayShow(center, shape_->boundingRadius * MaxScale(world))) return false;
  depth = view.Depth(center);
  // One number covers both the renderer and its material, which relies on later stamps being
  // larger. Swapping in a material with an older stamp is still noticed because SetSharedMaterial
  // renews stamp_.
  const uint64_t content = std::max(stamp_, shared_ ? shared_->Stamp() : 0);
  if (builtView_ != view.Stamp() || builtContent_ != content || builtWorld_ != world) {
    Build(view, world);
    builtView_ = view.Stamp();
    builtContent_ = content;
    builtWorld_ = world;
    view.CountRebuild();
  }
  return !geometry_.Empty();
}

// Opacity is applied here and not in Build, so a fade reuses the projected geometry.
void MeshRenderer::Submit(Renderer& renderer, const WorldView&) { geometry_.Submit(renderer, Opacity()); }

void MeshRenderer::Build(const WorldView& view, const glm::mat4& world) {
  geometry_.Clear();
  const SurfaceLook look = Look();
  geometry_.blend = look.blend;
  queue_ = look.renderQueue;
  if (look.color.a <= 0) return;
  // Spheres take colour, light and blend from the look but ignore its base map.
  if (mesh_ == MeshKind::Sphere) return BuildSphere(view, world, look);

  std::shared_ptr<const ProceduralTexture> mask;
  if (!look.baseMap.texture.empty()) {
    // A procedural texture is drawn as filled polygons cut to each face; any other name is looked
    // up as an image.
    mask = ProceduralTextures::Find(look.baseMap.texture);
    if (!mask) geometry_.image = view.Image(look.baseMap.texture);
  }
  const glm::vec2 scale = look.baseMap.scale, offset = look.baseMap.offset;
  // The mask path divides by the scale; the image path multiplies by it and needs no such check.
  if (mask && (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f)) return;

  // The inverse transpose keeps normals perpendicular to their faces under uneven scale, where the
  // plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(world));
  std::vector<glm::vec3> screen;
  std::vector<glm::vec2> polygon, scratch;
  for (const MeshFace& face : shape_->faces) {
    glm::vec3 normal = normalMatrix * face.normal;
    const float length = glm::length(normal);
    // Written as a negated comparison so that a NaN length, which a flattened transform can give,
    // is skipped too.
    if (!(length > 1e-8f)) continue;
    normal /= length;
    glm::vec3 centroid{0};
    for (const glm::vec3& p : face.points) centroid += p;
    centroid = glm::vec3(world * glm::vec4(centroid / float(face.points.size()), 1));
    const bool facing = view.Faces(centroid, normal);
    // Closed shapes hide their back faces; open ones are drawn from both sides.
    if (shape_->closed && !facing) continue;
    const float side = facing ? 1.0f : -1.0f;  // flat shapes are lit on the side that shows
    const Color flat = look.lit ? view.Shade(look.color, normal * side) : look.color;

    if (mask) {
      const Color32 c = flat.ToColor32();
      for (const MaskPiece& piece : *mask) {
        polygon.clear();
        bool whole = true;
        for (const glm::vec2& p : piece.outline) {
          // Maps from texture to face coordinates, the inverse of the image path's formula. With
          // scale 2 and offset 0, a point at 0.5 lands at 0.25, so the pattern fills half the face
          // in each direction and is not repeated.
          polygon.push_back((p - offset) / scale);
          whole = whole && Inside(polygon.back());
        }
        glm::vec2 center = (piece.center - offset) / scale;
        if (!whole) ClipToUnitSquare(polygon, scratch);
        if (polygon.size() < 3) continue;
        // A star-shaped piece cut by the square stays star-shaped about its centre if that is inside.
        const bool aroundCenter = Inside(center);
        auto place = [&](glm::vec2 q, glm::vec3& out) {
          const glm::vec3 local = face.origin + face.uAxis * q.x + face.vAxis * q.y;
          out = view.Project(glm::vec3(world * glm::vec4(local, 1)));
          return out.z > view.NearPlane();
        };
        glm::vec3 projected;
        bool ok = true;
        const int first = int(geometry_.vertices.size());
        if (aroundCenter) {
          ok = place(center, projected);
          geometry_.Add({projected.x, projected.y}, c);
        }
        for (const glm::vec2& q : polygon) {
          // place comes first in the expression so it still runs, and fills projected, after an
          // earlier point has failed.
          ok = place(q, projected) && ok;
          geometry_.Add({projected.x, projected.y}, c);
        }
        if (!ok) {
          // Triangles are added only after this check, so no index refers to the vertices removed
          // here.
          geometry_.vertices.resize(first);
          continue;
        }
        if (aroundCenter)
          geometry_.FanAround(first, first + 1, int(polygon.size()));
        else
          geometry_.Fan(first, int(polygon.size()));
      }
      continue;
    }

    screen.clear();
    bool inFront = true;
    for (const glm::vec3& p : face.points) {
      screen.push_back(view.Project(glm::vec3(world * glm::vec4(p, 1))));
      inFront = inFront && screen.back().z > view.NearPlane();
    }
    // A face with any point at or behind the near plane is dropped whole, not clipped.
    if (!inFront) continue;
    const int first = int(geometry_.vertices.size());
    for (std::size_t i = 0; i < face.points.size(); ++i) {
      Color color = flat;
      // Curved surfaces are shaded per vertex; a smooth normal too short to normalise falls back
      // to the flat colour.
      if (look.lit && !face.smoothNormals.empty()) {
        const glm::vec3 n = normalMatrix * face.smoothNormals[i];
        const float l = glm::length(n);
        if (l > 1e-8f) color = view.Shade(look.color, n / l * side);
      }
      glm::vec2 uv{0};
      if (geometry_.image) {
        // With scale 2 and offset 0.25, a face coordinate of 0.5 becomes 1.25 before the vertical
        // flip.
        const glm::vec2 t = FaceUv(face, face.points[i]) * scale + offset;
        uv = {t.x, 1 - t.y};  // images run top-down, surfaces bottom-up
      }
      geometry_.Add({screen[i].x, screen[i].y}, color.ToColor32(), uv);
    }
    geometry_.Fan(first, int(face.points.size()));
  }
}

// Draws the ball as a flat screen disc around its projected centre: a middle vertex plus three
// rings of 28, 85 vertices in all. A scale of 2 at 40 pixels per unit gives a radius of 0.5 * 2 *
// 40 = 40 pixels.
void MeshRenderer::BuildSphere(const WorldView& view, const glm::mat4& world, const SurfaceLook& look) {
  const glm::vec3 center(world[3]);
  const glm::vec3 s = view.Project(center);
  if (s.z <= view.NearPlane()) return;
  const float radius = 0.5f * MaxScale(world) * view.PixelsPerUnit(s.z);
  if (radius < 0.25f) return;
  // Shaded like a ball: each ring's normal leans from facing the camera (middle) to the rim.
  const glm::vec3 toCamera = view.ToCamera(center);
  constexpr int kSegments = 28;
  constexpr float kRings[] = {0.6f, 0.88f, 1.0f};
  auto colorAt = [&](glm::vec3 normal) { return (look.lit ? view.Shade(look.color, normal) : look.color).ToColor32(); };
  const int middle = geometry_.Add({s.x, s.y}, colorAt(toCamera));
  int previous = -1;
  for (float ring : kRings) {
    const int first = int(geometry_.vertices.size());
    // Chosen so that ring and lean squared add up to 1: ring 0.6 leans 0.8 towards the camera, and
    // the rim at 1.0 leans 0.
    const float lean = std::sqrt(std::max(0.0f, 1 - ring * ring));
    for (int i = 0; i < kSegments; ++i) {
      const float a = kTau * float(i) / float(kSegments);
      const glm::vec2 d{std::cos(a), std::sin(a)};
      // Up is subtracted because screen y grows downwards while the camera's up vector points the
      // other way.
      const glm::vec3 radial = view.Right() * d.x - view.Up() * d.y;
      geometry_.Add({s.x + d.x * radius * ring, s.y + d.y * radius * ring}, colorAt(glm::normalize(radial * ring + toCamera * lean)));
    }
    if (previous < 0) {
      geometry_.FanAround(middle, first, kSegments);
    } else {
      for (int i = 0; i < kSegments; ++i) {
        // Wraps segment 27 back to 0 to close the ring; each gap between rings takes two
        // triangles.
        const int j = (i + 1) % kSegments;
        geometry_.Triangle(previous + i, first + i, first + j);
        geometry_.Triangle(previous + i, first + j, previous + j);
      }
    }
    previous = first;
  }
}

}  // namespace mg
