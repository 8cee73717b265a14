#include "platform/world/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/Transform.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldSystem.h"

namespace mg {
namespace {

// How much farther than its object a trail sorts, so the object covers the trail's head.
constexpr float kBehindObject = 1e-3f;

}  // namespace

void TrailRenderer::Clear() {
  points_.clear();
  ++pointsVersion_;
  head_ = anchor_ = transform().Position();
}

Color TrailRenderer::ColorAt(float age) const { return Color::Lerp(startColor, endColor, Life(age)); }

float TrailRenderer::WidthAt(float age) const {
  return std::max(0.0f, startWidth + (endWidth - startWidth) * Life(age));
}

void TrailRenderer::OnEnable() {
  WorldDrawable::OnEnable();
  // A trail starts where its object is now, not where it was when it was last switched off.
  points_.clear();
  ++pointsVersion_;
  head_ = anchor_ = transform().Position();
}

void TrailRenderer::Start() {
  // Code that makes a bullet usually places it after making it, before its first update.
  if (points_.empty()) head_ = anchor_ = transform().Position();
}

void TrailRenderer::LateUpdate() {
  const float dt = World().DeltaTime();
  if (dt != 0 && !points_.empty()) ++pointsVersion_;
  for (Point& p : points_) p.age += dt;
  const float life = std::max(0.0f, time);
  std::erase_if(points_, [life](const Point& p) { return p.age >= life; });
  head_ = transform().Position();
  if (!emitting || life <= 0) {
    anchor_ = head_;
    return;
  }
  // Points are laid only by moving: a trail standing still runs out and stays out.
  if (glm::distance(anchor_, head_) < std::max(minVertexDistance, 1e-4f)) return;
  if (points_.empty()) points_.push_back({anchor_, 0});
  points_.push_back({head_, 0});
  ++pointsVersion_;
  anchor_ = head_;
}

bool TrailRenderer::Prepare(const WorldView& view, float& depth) {
  Built now{view.Stamp(), pointsVersion_, head_, time, startWidth, endWidth, startColor, endColor, blend};
  if (now == built_) {
    depth = built_.depth;
    return built_.shows;
  }
  built_ = now;
  built_.shows = BuildRibbon(view, built_.depth);
  depth = built_.depth;
  return built_.shows;
}

bool TrailRenderer::BuildRibbon(const WorldView& view, float& depth) {
  geometry_.Clear();
  geometry_.blend = blend;
  if (points_.empty()) return false;
  depth = view.Depth(head_) + kBehindObject;
  // The ribbon runs from the oldest point to the object itself.
  std::vector<Sample>& samples = samples_;
  samples.clear();
  auto add = [&](const glm::vec3& world, float age) {
    const glm::vec3 s = view.Project(world);
    if (s.z <= view.NearPlane()) return;
    samples.push_back({{s.x, s.y}, 0.5f * WidthAt(age) * view.PixelsPerUnit(s.z), ColorAt(age).ToColor32()});
  };
  for (const Point& p : points_) add(p.position, p.age);
  if (glm::distance(points_.back().position, head_) > 1e-5f) add(head_, 0);
  if (samples.size() < 2) return false;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const glm::vec2 before = samples[i > 0 ? i - 1 : i].screen;
    const glm::vec2 after = samples[i + 1 < samples.size() ? i + 1 : i].screen;
    glm::vec2 along = after - before;
    const float length = glm::length(along);
    along = length > 1e-6f ? along / length : glm::vec2(1, 0);
    const glm::vec2 across{-along.y, along.x};
    geometry_.Add(samples[i].screen + across * samples[i].halfWidth, samples[i].color);
    geometry_.Add(samples[i].screen - across * samples[i].halfWidth, samples[i].color);
    if (i > 0) {
      const int a = int(2 * (i - 1)), b = int(2 * i);
      geometry_.Triangle(a, b, a + 1);
      geometry_.Triangle(a + 1, b, b + 1);
    }
  }
  view.CountRebuild();
  return true;
}

void TrailRenderer::Submit(Renderer& renderer, const WorldView&) { geometry_.Submit(renderer, Opacity()); }

void TrailRenderer::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void TrailRenderer::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
