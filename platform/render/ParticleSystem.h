#pragma once
// A small 2D particle system in screen pixels: an emitter with a rate and bursts,
// particles with a lifetime, speed, gravity and drag, whose colour and size change
// linearly over their life. Time passes only through Update(deltaTime), so the stepped
// clock drives it in tests. Its randomness is its own seeded generator.
// Errors: none.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace mg {

class Renderer;

enum class ParticleShape : uint8_t { Circle, Square };

struct ParticleEmitterSettings {
  float duration = 1;            // seconds of one emission cycle
  bool looping = true;           // start a new cycle when one ends
  float rate = 20;               // particles per second while emitting
  int burst = 0;                 // particles emitted at the start of each cycle
  float lifetimeMin = 0.5f, lifetimeMax = 1;
  float speedMin = 60, speedMax = 120;   // pixels per second
  float direction = -90;         // degrees, 0 along +x, clockwise on screen: -90 is up
  float spread = 360;            // width of the emission cone in degrees
  float emitRadius = 0;          // particles start anywhere in a disc of this radius
  glm::vec2 gravity{0, 300};     // pixels per second squared; +y is down
  float drag = 0;                // share of the velocity lost per second
  Color startColor = colors::White;
  Color endColor = colors::White.WithAlpha(0);
  float startSize = 8, endSize = 2;   // diameter (circle) or side (square) in pixels
  ParticleShape shape = ParticleShape::Circle;
  BlendMode blend = BlendMode::Alpha;
  int maxParticles = 500;        // emission beyond this is dropped
};

struct Particle {
  glm::vec2 position;
  glm::vec2 velocity;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem {
 public:
  /// A stopped system; `seed` makes its particles' spread the same on every run.
  explicit ParticleSystem(const ParticleEmitterSettings& settings = {}, uint32_t seed = 1);

  ParticleEmitterSettings settings;
  glm::vec2 position{0, 0};      // where new particles start

  /// Starts emitting from the beginning of a cycle (its burst comes at once).
  void Play();
  /// Stops emitting; living particles run out their lives unless clear is set.
  void Stop(bool clear = false);
  /// Emits particles now, playing or not.
  void Emit(int count);
  /// Advances emission and every particle by deltaTime seconds (negative is ignored).
  void Update(float deltaTime);
  /// Draws the living particles at the renderer's current layer and state.
  void Draw(Renderer& renderer) const;

  /// Emitting (between Play and Stop).
  bool IsPlaying() const { return playing_; }
  /// Playing, or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  /// The living particles, for tests and the world's drawing.
  int ParticleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }

 private:
  float Random01();
  float Range(float lo, float hi) { return lo + (hi - lo) * Random01(); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float pending_ = 0;  // fractional particles owed by the rate
  uint32_t state_;
};

}  // namespace mg
