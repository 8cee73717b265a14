#pragma once
// platform/render's particle system in the world: particles live in a plane through the
// emitter (facing the camera, or the object's own xy plane), in world units, and follow
// the emitter. In that plane x runs right and y runs down, as on screen: a direction of
// -90 degrees is up, and gravity [0, 9] pulls down.
//
// Template type "ParticleSystem"; fields (all optional; world units and seconds):
//   duration (1), looping (true), rate (particles a second, 20), burst (at each cycle's start, 0),
//   lifetimeMin (0.5), lifetimeMax (1), speedMin (1), speedMax (2), direction (degrees, -90),
//   spread (degrees, 360), emitRadius (0), gravity ([x, y], [0, 0]), drag (share lost a second, 0),
//   startColor ("#FFFFFFFF"), endColor ("#FFFFFF00"), startSize (0.2), endSize (0.05),
//   shape ("Circle" | "Square"), blend ("Alpha" | "Additive"), maxParticles (500),
//   playOnAwake (true), space ("Billboard" | "Local", "Billboard"),
//   stopAction ("None" | "Disable" | "Destroy": what happens to the object once the
//   particles are gone after playing, "None"), unscaledTime (false), seed (0: one of the
//   world's), sortingOrder.
// A hit burst: looping false, rate 0, burst 24, stopAction "Destroy".
//
// Errors: none; nonsensical values (negative counts) emit nothing.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Geometry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/world/RenderEnumNames.h"
#include "platform/signals/Signal.h"
#include "platform/world/WorldDrawable.h"

namespace mg {

enum class ParticleSpace : uint8_t { Billboard, Local };
enum class ParticleStopAction : uint8_t { None, Disable, Destroy };

/// The names templates use for these values.
constexpr auto DescribeEnum(ParticleSpace) {
  using enum ParticleSpace;
  return EnumNames<ParticleSpace>({{Billboard, "Billboard"}, {Local, "Local"}});
}
/// Likewise for the stop actions.
constexpr auto DescribeEnum(ParticleStopAction) {
  using enum ParticleStopAction;
  return EnumNames<ParticleStopAction>({{None, "None"}, {Disable, "Disable"}, {Destroy, "Destroy"}});
}

/// The emitter's settings as templates give them, in world units (see the list above).
struct ParticleEmission {
  float duration = 1;
  bool looping = true;
  float rate = 20;
  int burst = 0;
  float lifetimeMin = 0.5f, lifetimeMax = 1;
  float speedMin = 1, speedMax = 2;
  float direction = -90;
  float spread = 360;
  float emitRadius = 0;
  glm::vec2 gravity{0, 0};
  float drag = 0;
  Color startColor = colors::White;
  Color endColor = colors::White.WithAlpha(0);
  float startSize = 0.2f, endSize = 0.05f;
  ParticleShape shape = ParticleShape::Circle;
  BlendMode blend = BlendMode::Alpha;
  int maxParticles = 500;

  /// The same settings in the particle system's terms.
  ParticleEmitterSettings ToSettings() const;

  /// The emission's template fields, in the order they are written.
  static auto Describe() {
    using E = ParticleEmission;
    return Fields(Field("duration", &E::duration), Field("looping", &E::looping), Field("rate", &E::rate),
                  Field("burst", &E::burst), Field("lifetimeMin", &E::lifetimeMin),
                  Field("lifetimeMax", &E::lifetimeMax), Field("speedMin", &E::speedMin),
                  Field("speedMax", &E::speedMax), Field("direction", &E::direction), Field("spread", &E::spread),
                  Field("emitRadius", &E::emitRadius), Field("gravity", &E::gravity), Field("drag", &E::drag),
                  Field("startColor", &E::startColor), Field("endColor", &E::endColor),
                  Field("startSize", &E::startSize), Field("endSize", &E::endSize), Field("shape", &E::shape),
                  Field("blend", &E::blend), Field("maxParticles", &E::maxParticles));
  }
};

class ParticleSystemComponent : public WorldDrawable, public ParticleEmission {
 public:
  bool playOnAwake = true;
  ParticleSpace space = ParticleSpace::Billboard;
  ParticleStopAction stopAction = ParticleStopAction::None;
  bool unscaledTime = false;
  uint32_t seed = 0;

  /// Starts a cycle from its beginning (the burst comes at once), with the settings as they are now.
  void Play();
  /// Stops emitting; living particles run out their lives, unless clear removes them now.
  void Stop(bool clear = false);
  /// Emits count particles now, playing or not.
  void Emit(int count);
  /// Whether cycles follow each other; a change reaches the cycle under way too, so turning it
  /// off lets a looping effect finish its cycle and stop.
  void SetLooping(bool value);
  /// Raised once each time the system has stopped and its last particle is gone, before
  /// stopAction applies.
  Signal<> onStopped;
  /// Emitting (a cycle under way, or looping).
  bool IsPlaying() const { return system_.IsPlaying(); }
  /// Playing, or still showing particles.
  bool IsAlive() const { return system_.IsAlive(); }
  /// Particles alive now.
  int ParticleCount() const { return system_.ParticleCount(); }
  /// The longest a particle lives (what effects wait for before they go).
  float StartLifetime() const { return lifetimeMax; }
  /// The system itself (its particles are in plane units around the emitter).
  const ParticleSystem& System() const { return system_; }
  /// How the emitter's plane mapped to the screen when last drawn.
  const Affine2D& ToScreen() const { return toScreen_; }

  /// The world pass (WorldDrawable.h).
  bool Prepare(const WorldView& view, float& depth) override;
  void Submit(Renderer& renderer, const WorldView& view) override;

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields: the drawable's, the emission's, then the component's own.
  static auto Describe() {
    using P = ParticleSystemComponent;
    return Fields(WorldDrawable::Describe(), ParticleEmission::Describe(), Field("playOnAwake", &P::playOnAwake),
                  Field("space", &P::space), Field("stopAction", &P::stopAction),
                  Field("unscaledTime", &P::unscaledTime), Field("seed", &P::seed));
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  ParticleSystem system_;
  bool ran_ = false;  // played or emitted since it last ran out, so running out is news
  Affine2D toScreen_;
};

}  // namespace mg
