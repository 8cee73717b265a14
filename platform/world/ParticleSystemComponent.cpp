/*
 * Runs a particle system in a plane through its object and maps that plane to the screen. The
 * public fields are the source; ToSettings turns them into usable settings, copied into system_
 * when fields are read, on Awake, and on each Play or Emit. Update advances the particles and
 * reports when they have run out. Prepare computes the plane's screen transform, which Submit then
 * uses to draw.
 */
#include "platform/world/ParticleSystemComponent.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldSystem.h"
#include "platform/world/WorldView.h"

namespace mg {

ParticleEmitterSettings ParticleEmission::ToSettings() const {
  ParticleEmitterSettings s;
  s.duration = duration;
  s.looping = looping;
  s.rate = std::max(0.0f, rate);
  s.burst = std::max(0, burst);
  // Reversed limits collapse to the smaller one instead of swapping: min 2 and max 1 give 1 for
  // both. The floor keeps a lifetime above zero.
  s.lifetimeMin = std::max(1e-3f, std::min(lifetimeMin, lifetimeMax));
  s.lifetimeMax = std::max(s.lifetimeMin, lifetimeMax);
  s.speedMin = speedMin;
  s.speedMax = speedMax;
  s.direction = direction;
  s.spread = spread;
  s.emitRadius = std::max(0.0f, emitRadius);
  s.gravity = gravity;
  s.drag = std::max(0.0f, drag);
  s.startColor = startColor;
  s.endColor = endColor;
  s.startSize = std::max(0.0f, startSize);
  s.endSize = std::max(0.0f, endSize);
  s.shape = shape;
  s.blend = blend;
  s.maxParticles = std::max(0, maxParticles);
  return s;
}

void ParticleSystemComponent::Awake() {
  // A non-zero seed is used as given; zero draws one from the world.
  system_ = ParticleSystem(ToSettings(), seed != 0 ? seed : World().NextSeed());
  if (playOnAwake) Play();
}

void ParticleSystemComponent::Play() {
  system_.settings = ToSettings();
  system_.Play();
  ran_ = true;
}

void ParticleSystemComponent::Stop(bool clear) { system_.Stop(clear); }

void ParticleSystemComponent::Emit(int count) {
  system_.settings = ToSettings();
  system_.Emit(count);
  // Emitting nothing must not mark a run, or the next Update could announce a stop that never had
  // a start.
  ran_ = ran_ || count > 0;
}

void ParticleSystemComponent::SetLooping(bool value) {
  looping = value;
  // Written to the running system as well, since the field alone is not read again until settings
  // are next copied.
  system_.settings.looping = value;
}

void ParticleSystemComponent::Update() {
  system_.Update(World().DeltaTime(unscaledTime));
  if (!ran_ || system_.IsAlive()) return;
  // Cleared before Dispatch, so a listener that calls Play or Emit marks a new run that can be
  // reported in turn.
  ran_ = false;
  onStopped.Dispatch();
  if (stopAction == ParticleStopAction::Destroy) {
    Destroy(&gameObject());
  } else if (stopAction == ParticleStopAction::Disable) {
    gameObject().SetActive(false);
  }
}

bool ParticleSystemComponent::Prepare(const WorldView& view, float& depth) {
  if (system_.ParticleCount() == 0) return false;
  const Transform& t = transform();
  const glm::vec3 origin = t.Position();
  glm::vec3 right, down;
  if (space == ParticleSpace::Local) {
    right = t.TransformVector({1, 0, 0});
    down = t.TransformVector({0, -1, 0});
  } else {
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // A billboard has no object axes to scale along, so the largest of the three scales sizes it
    // evenly.
    const float s = std::max({scale.x, scale.y, scale.z});
    right = view.Right() * s;
    down = -view.Up() * s;
  }
  const float life = std::max(lifetimeMin, lifetimeMax);
  // A generous bound on how far a particle gets from the emitter, ignoring drag. The default
  // fields give 2 * 1 + 0 + 0.2 + 0 = 2.2 units, before the object's scale.
  const float reach = std::max(std::abs(speedMin), std::abs(speedMax)) * life +
                      0.5f * glm::length(gravity) * life * life + std::max(startSize, endSize) + emitRadius;
  const float extent = std::max(glm::length(right), glm::length(down));
  if (!std::isfinite(reach * extent) || !view.MayShow(origin, reach * extent)) return false;
  const glm::vec3 a = view.Project(origin);
  if (a.z <= view.NearPlane()) return false;
  const glm::vec3 b = view.Project(origin + right), c = view.Project(origin + down);
  // Plane point (0, 0) lands on a, (1, 0) on b and (0, 1) on c; perspective across the plane is
  // only approximated.
  toScreen_ = Affine2D{b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
  depth = a.z;
  return true;
}

void ParticleSystemComponent::Submit(Renderer& renderer, const WorldView&) {
  const float opacity = Opacity();
  if (opacity <= 0) return;
  // The same local value decides the push and the pop, which keeps them paired.
  if (opacity < 1) renderer.PushOpacity(opacity);
  renderer.PushTransform(toScreen_);
  system_.Draw(renderer);
  renderer.PopTransform();
  if (opacity < 1) renderer.PopOpacity();
}

void ParticleSystemComponent::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  system_.settings = ToSettings();
}

void ParticleSystemComponent::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
