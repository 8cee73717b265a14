/*
 * Runs particle systems on the fixture's test clock and checks their playback state, particle
 * counts and drawn geometry. MakeBurst puts a component on a new object and feeds it JSON fields;
 * Frame then moves time on by a sixtieth of a second without drawing, and Draw fills the
 * renderer's frame that the vertex checks read. The expected counts and positions rest on that
 * fixed step.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg::test {
namespace {

class Particles : public WorldFixture {
 protected:
  Particles() { camera = &MakeCamera({0, 6, -8}, {0, 0, 2}); }
  ParticleSystemComponent& MakeBurst(const char* fields, glm::vec3 position = {0, 0.5f, 2}) {
    GameObject& object = manager.CreateGameObject("Burst");
    object.transform().SetPosition(position);
    auto& particles = object.AddComponent<ParticleSystemComponent>();
    particles.ReadFields(nlohmann::json::parse(fields));
    return particles;
  }
  CameraComponent* camera = nullptr;
};

TEST_F(Particles, AHitBurstPlaysOnceAndTakesItsObjectWhenDone) {
  // Fields are read after the component wakes, as a template does it: play from the code.
  ParticleSystemComponent& burst = MakeBurst(
      R"({"looping": false, "rate": 0, "burst": 24, "duration": 0.2, "lifetimeMin": 0.3, "lifetimeMax": 0.5,
          "stopAction": "Destroy"})");
  burst.Play();
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_EQ(burst.ParticleCount(), 24);
  EXPECT_FLOAT_EQ(burst.StartLifetime(), 0.5f);
  // Fifteen frames make 0.25 s: past the 0.2 s duration but short of the 0.3 s minimum lifetime,
  // so emission is over while the burst is still in the air.
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_FALSE(burst.IsPlaying()) << "one cycle, not looping";
  EXPECT_TRUE(burst.IsAlive()) << "its particles still fly";
  Draw(renderer);
  EXPECT_FALSE(renderer.Frame().vertices.empty());
  GameObject& object = burst.gameObject();
  // The handle can be asked whether the object still exists; burst and object are plain references
  // and must not be used once it is destroyed.
  Handle<GameObject> handle(object);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(handle.Valid()) << "the stop action took the object away";
}

TEST_F(Particles, ParticlesMoveInAPlaneFacingTheCameraInWorldUnits) {
  ParticleSystemComponent& rising = MakeBurst(
      R"({"looping": false, "rate": 0, "burst": 1, "lifetimeMin": 2, "lifetimeMax": 2, "speedMin": 1, "speedMax": 1,
          "direction": -90, "spread": 0, "startSize": 0.2, "endSize": 0.2, "shape": "Square", "playOnAwake": false})");
  rising.Play();
  for (int i = 0; i < 30; ++i) Frame();
  Draw(renderer);
  const auto& vertices = renderer.Frame().vertices;
  ASSERT_EQ(vertices.size(), 4u);
  // Corners 0 and 2 lie opposite each other, so their midpoint is the particle's centre.
  const glm::vec2 centre = (vertices[0].position + vertices[2].position) * 0.5f;
  const Camera& view = camera->GetCamera();
  const glm::vec3 expected = view.WorldToScreenPoint(glm::vec3(0, 0.5f, 2) + view.Up() * 0.5f);
  EXPECT_NEAR(centre.x, expected.x, 0.5f);
  EXPECT_NEAR(centre.y, expected.y, 0.5f) << "half a second at one unit a second: half a unit up the view";
  const glm::vec3 side = view.WorldToScreenPoint(glm::vec3(0, 0.5f, 2) + view.Up() * 0.5f + view.Right() * 0.2f);
  EXPECT_NEAR(glm::distance(vertices[0].position, vertices[1].position), side.x - expected.x, 0.5f)
      << "a 0.2 unit particle spans 0.2 units";
}

TEST_F(Particles, StoppingEndsEmissionAndClearingEndsTheParticles) {
  ParticleSystemComponent& fountain = MakeBurst(R"({"rate": 60, "lifetimeMin": 1, "lifetimeMax": 1})");
  EXPECT_TRUE(fountain.IsPlaying()) << "plays on waking by default";
  for (int i = 0; i < 30; ++i) Frame();
  const int count = fountain.ParticleCount();
  // Sixty a second for half a second gives 30, and with a one second lifetime none has expired
  // yet; the margin of 2 allows for rounding at the frame edges.
  EXPECT_NEAR(count, 30, 2);
  fountain.Stop();
  Frame();
  EXPECT_FALSE(fountain.IsPlaying());
  EXPECT_LE(fountain.ParticleCount(), count);
  EXPECT_GT(fountain.ParticleCount(), 0);
  fountain.Stop(true);
  EXPECT_EQ(fountain.ParticleCount(), 0);
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().vertices.empty());
  // Emit adds its particles at once, even though the system was stopped and cleared.
  fountain.Emit(5);
  EXPECT_EQ(fountain.ParticleCount(), 5);
}

}  // namespace
}  // namespace mg::test
