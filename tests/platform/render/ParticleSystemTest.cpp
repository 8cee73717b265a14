#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/FakeFontMetrics.h"

namespace mg {
namespace {

constexpr float kStep = 1.0f / 60;

void Advance(ParticleSystem& ps, float seconds) {
  for (int i = 0, n = int(std::lround(seconds / kStep)); i < n; ++i) ps.Update(kStep);
}

ParticleEmitterSettings Still() {
  ParticleEmitterSettings s;
  s.speedMin = s.speedMax = 0;
  s.gravity = {0, 0};
  s.lifetimeMin = s.lifetimeMax = 10;
  return s;
}

TEST(ParticleSystemTest, BurstComesAtPlayAndRateOverTime) {
  ParticleEmitterSettings s = Still();
  s.burst = 5;
  s.rate = 30;
  s.duration = 10;
  ParticleSystem ps(s);
  EXPECT_FALSE(ps.IsAlive());
  ps.Play();
  EXPECT_EQ(ps.ParticleCount(), 5);
  Advance(ps, 1);
  EXPECT_NEAR(ps.ParticleCount(), 35, 1);
  Advance(ps, 1);
  EXPECT_NEAR(ps.ParticleCount(), 65, 1);
}

TEST(ParticleSystemTest, LargeStepsEmitTheSameAsSmallOnes) {
  ParticleEmitterSettings s = Still();
  s.rate = 50;
  s.duration = 0.5f;
  s.burst = 2;
  ParticleSystem fine(s), coarse(s);
  fine.Play();
  coarse.Play();
  Advance(fine, 2);
  coarse.Update(2);  // one long frame crosses four cycles, each with its burst
  EXPECT_EQ(coarse.ParticleCount(), 2 + 4 * 25 + 4 * 2);  // the fifth cycle starts, with its burst, at 2 s
  EXPECT_NEAR(fine.ParticleCount(), coarse.ParticleCount(), 1);
}

TEST(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLife) {
  ParticleEmitterSettings s = Still();
  s.rate = 0;
  s.looping = false;
  s.duration = 0.1f;
  s.burst = 10;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  ParticleSystem ps(s);
  ps.Play();
  Advance(ps, 0.25f);
  EXPECT_FALSE(ps.IsPlaying());  // a single cycle ends
  EXPECT_TRUE(ps.IsAlive());     // but its particles still show
  EXPECT_EQ(ps.ParticleCount(), 10);
  Advance(ps, 0.3f);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystemTest, GravityAndSpeedMoveParticles) {
  ParticleEmitterSettings s;
  s.rate = 0;
  s.speedMin = s.speedMax = 100;
  s.direction = 0;
  s.spread = 0;
  s.gravity = {0, 200};
  s.lifetimeMin = s.lifetimeMax = 5;
  ParticleSystem ps(s);
  ps.position = {10, 10};
  ps.Emit(1);
  Advance(ps, 1);
  const Particle& p = ps.Particles().front();
  EXPECT_NEAR(p.position.x, 110, 0.5f);
  EXPECT_NEAR(p.position.y, 10 + 0.5f * 200, 3);  // semi-implicit steps land close to the exact fall
  EXPECT_NEAR(p.velocity.y, 200, 0.5f);
}

TEST(ParticleSystemTest, CapStopAndDeterminism) {
  ParticleEmitterSettings s = Still();
  s.rate = 1000;
  s.maxParticles = 40;
  ParticleSystem a(s, 7), b(s, 7);
  a.Play();
  b.Play();
  Advance(a, 1);
  Advance(b, 1);
  EXPECT_EQ(a.ParticleCount(), 40);
  a.Stop();
  EXPECT_TRUE(a.IsAlive());
  a.Stop(true);
  EXPECT_FALSE(a.IsAlive());

  ParticleEmitterSettings moving;
  ParticleSystem c(moving, 3), d(moving, 3);
  c.Emit(5);
  d.Emit(5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.Particles()[i].velocity, d.Particles()[i].velocity);
}

TEST(ParticleSystemTest, ColourAndSizeFollowTheLife) {
  ParticleEmitterSettings s = Still();
  s.rate = 0;
  s.startColor = colors::Red;
  s.endColor = colors::Blue;
  s.startSize = 10;
  s.endSize = 2;
  s.shape = ParticleShape::Square;
  s.lifetimeMin = s.lifetimeMax = 1;
  ParticleSystem ps(s);
  ps.position = {50, 50};
  ps.Emit(1);
  ps.Update(0.5f);
  NullRenderer r({720, 1280}, test::FakeFonts());
  r.BeginFrame();
  ps.Draw(r);
  r.EndFrame();
  const DrawList& list = r.Frame();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_NEAR(list.vertices[0].color.r, 128, 1);
  EXPECT_NEAR(list.vertices[0].color.b, 128, 1);
  EXPECT_NEAR(list.vertices[2].position.x - list.vertices[0].position.x, 6, 1e-3f);
}

}  // namespace
}  // namespace mg
