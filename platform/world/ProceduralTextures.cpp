/*
 * Builds masks out of polygon pieces and keeps them by name in one table for the whole process.
 * The first call to Find, Register or Names creates the Registry, whose constructor adds the
 * built-in masks. Those three calls lock its mutex, while the public builders touch no shared
 * state. Masks are held by shared pointers to const, so replacing a name leaves masks already
 * handed out unchanged.
 */
#include "platform/world/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace mg {
namespace {

constexpr float kTau = 6.28318530718f;

struct Registry {
  Registry();
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const ProceduralTexture>, std::less<>> masks;
};

MaskPiece Rectangle(float u0, float v0, float u1, float v1) {
  return ProceduralTextures::Polygon({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
}

// A ring cannot be one piece, since its hole keeps it from being star-shaped about its centre;
// each segment becomes a four-cornered piece that meets its neighbours along the straight ends.
ProceduralTexture Ring(float outer, float inner, int segments) {
  ProceduralTexture ring;
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * float(i) / float(segments), a1 = kTau * float(i + 1) / float(segments);
    const glm::vec2 c{0.5f, 0.5f};
    const glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    ring.push_back(ProceduralTextures::Polygon({c + d0 * inner, c + d0 * outer, c + d1 * outer, c + d1 * inner}));
  }
  return ring;
}

MaskPiece RoundedSquare(float inset, float radius) {
  MaskPiece piece;
  // These place the centres of the corner arcs: inset 0.02 and radius 0.16 give 0.18 and 0.82, so
  // the first point, at minus a quarter turn, is (0.82, 0.02).
  const float lo = inset + radius, hi = 1 - inset - radius;
  const glm::vec2 corners[4] = {{hi, lo}, {hi, hi}, {lo, hi}, {lo, lo}};
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= 6; ++i) {
      const float a = kTau * (float(c) * 0.25f - 0.25f + 0.25f * float(i) / 6.0f);
      piece.outline.push_back(corners[c] + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
  }
  return piece;
}

MaskPiece Star(int points, float outer, float inner) {
  MaskPiece piece;
  for (int i = 0; i < points * 2; ++i) {
    const float a = kTau * 0.25f + kTau * float(i) / float(points * 2);
    const float r = i % 2 == 0 ? outer : inner;
    piece.outline.push_back(glm::vec2(0.5f) + glm::vec2(std::cos(a), std::sin(a)) * r);
  }
  return piece;
}

ProceduralTexture Arrow() {
  // The shaft ends at v = 0.52, exactly where the head begins, so the two touch without
  // overlapping.
  return {Rectangle(0.4f, 0.1f, 0.6f, 0.52f), ProceduralTextures::Polygon({{0.18f, 0.52f}, {0.82f, 0.52f}, {0.5f, 0.9f}})};
}

ProceduralTexture TurnLeft() {
  return {Rectangle(0.52f, 0.1f, 0.7f, 0.62f), Rectangle(0.32f, 0.44f, 0.52f, 0.62f),
          ProceduralTextures::Polygon({{0.32f, 0.3f}, {0.32f, 0.76f}, {0.08f, 0.53f}})};
}

ProceduralTexture Mirrored(const ProceduralTexture& texture) {
  ProceduralTexture out;
  for (const MaskPiece& piece : texture) {
    MaskPiece m;
    m.center = {1 - piece.center.x, piece.center.y};
    // Mirroring flips the turning direction, so the outline is walked backwards to keep it as it
    // was.
    for (auto it = piece.outline.rbegin(); it != piece.outline.rend(); ++it) m.outline.push_back({1 - it->x, it->y});
    out.push_back(std::move(m));
  }
  return out;
}

ProceduralTexture SplatAtlas() {
  ProceduralTexture atlas;
  const glm::vec2 cells[4] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (unsigned i = 0; i < 4; ++i) {
    ProceduralTexture splat = ProceduralTextures::Splat(cells[i], 0.5f, 11 + i * 7);
    atlas.insert(atlas.end(), splat.begin(), splat.end());
  }
  return atlas;
}

// Runs while the static in TheRegistry is being initialised, so it needs no lock and must not call
// Find, Register or Names, which would re-enter that initialisation.
Registry::Registry() {
  auto add = [this](std::string name, ProceduralTexture t) {
    masks[std::move(name)] = std::make_shared<const ProceduralTexture>(std::move(t));
  };
  add("circle", {ProceduralTextures::Circle({0.5f, 0.5f}, 0.5f)});
  add("dot", {ProceduralTextures::Circle({0.5f, 0.5f}, 0.22f, 24)});
  add("ring", Ring(0.5f, 0.38f, 32));
  add("roundedSquare", {RoundedSquare(0.02f, 0.16f)});
  add("star", {Star(5, 0.5f, 0.21f)});
  add("arrow", Arrow());
  add("turnLeft", TurnLeft());
  add("turnRight", Mirrored(TurnLeft()));
  add("splat", ProceduralTextures::Splat({0.5f, 0.5f}, 1.0f, 3));
  add("splatAtlas", SplatAtlas());
}

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

MaskPiece ProceduralTextures::Circle(glm::vec2 center, float radius, int segments) {
  MaskPiece piece;
  piece.center = center;
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) {
    const float a = kTau * float(i) / float(segments);
    piece.outline.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * radius);
  }
  return piece;
}

MaskPiece ProceduralTextures::Polygon(std::vector<glm::vec2> points) {
  MaskPiece piece;
  glm::vec2 sum{0};
  for (glm::vec2 p : points) sum += p;
  // An empty list gets the middle of the texture, which avoids a division by zero.
  piece.center = points.empty() ? glm::vec2(0.5f) : sum / float(points.size());
  piece.outline = std::move(points);
  return piece;
}

ProceduralTexture ProceduralTextures::Splat(glm::vec2 center, float size, unsigned seed) {
  // A small generator of its own: a splat's shape is part of the texture, not of the game's randomness.
  uint32_t state = seed * 2654435761u + 1u;
  // Keeps the low 24 bits, so results run from 0 to just under 1 and int(next() * 3) is 0, 1 or 2.
  // The order of calls decides the shape: adding or moving one changes what a seed draws.
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state & 0xffffff) / float(0x1000000);
  };
  ProceduralTexture splat;
  MaskPiece blob;
  blob.center = center;
  const int lobes = 5 + int(next() * 3);
  const float phase = next() * kTau;
  const float weights[3] = {0.05f + next() * 0.03f, 0.02f + next() * 0.02f, 0.01f + next() * 0.01f};
  constexpr int kPoints = 56;
  float maxRadius = 0;
  for (int i = 0; i < kPoints; ++i) {
    const float a = kTau * float(i) / float(kPoints);
    // Whole-number multiples of a make the outline close on itself. The weights add up to less
    // than 0.14, so r stays above 0.11 and the blob remains star-shaped about its centre.
    float r = 0.25f + weights[0] * std::sin(float(lobes) * a + phase) +
              weights[1] * std::sin(float(lobes * 2 + 1) * a + phase * 1.7f) +
              weights[2] * std::cos(float(lobes + 3) * a - phase);
    maxRadius = std::max(maxRadius, r);
    blob.outline.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * (r * size));
  }
  splat.push_back(std::move(blob));
  // Droplets sit clear of the blob and of each other, so no two pieces overlap.
  const int drops = 3 + int(next() * 3);
  for (int i = 0; i < drops; ++i) {
    // A droplet shifts by less than 0.6 of its sector, leaving over 0.4 of one between neighbours:
    // 28.8 degrees with five drops.
    const float a = kTau * (float(i) + next() * 0.6f) / float(drops);
    const float radius = 0.025f + next() * 0.03f;
    // With maxRadius 0.33 and radius 0.04, room is 0.045, so distance runs from 0.385 to 0.43 and
    // the droplet's far edge stays within 0.47. With no room left, it sits at the minimum gap of
    // 0.015.
    const float room = std::max(0.0f, 0.47f - maxRadius - 2 * radius - 0.015f);
    const float distance = maxRadius + radius + 0.015f + next() * room;
    splat.push_back(Circle(center + glm::vec2(std::cos(a), std::sin(a)) * (distance * size), radius * size, 14));
  }
  return splat;
}

std::shared_ptr<const ProceduralTexture> ProceduralTextures::Find(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto found = r.masks.find(name);
  return found == r.masks.end() ? nullptr : found->second;
}

void ProceduralTextures::Register(std::string name, ProceduralTexture texture) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // The built-ins are already in place here, so registering "arrow" replaces the built-in one for
  // later Find calls.
  r.masks[std::move(name)] = std::make_shared<const ProceduralTexture>(std::move(texture));
}

std::vector<std::string> ProceduralTextures::Names() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> names;
  for (const auto& [name, mask] : r.masks) names.push_back(name);
  return names;
}

}  // namespace mg
