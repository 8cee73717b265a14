#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/world/TrailRenderer.h"

namespace mg::test {
namespace {

class Trails : public WorldFixture {
 protected:
  Trails() {
    MakeCamera({0, 8, -6}, {0, 0, 3});
    bullet.transform().SetPosition({0, 0.5f, 0});
    trail.time = 0.5f;
    trail.startWidth = 0.2f;
    trail.endWidth = 0;
    trail.startColor = Color(1, 1, 0.5f, 1);
    trail.endColor = Color(1, 1, 0.5f, 0);
    trail.minVertexDistance = 0.05f;
    Frame();  // its first update, where it was placed
  }
  /// One frame of a sixtieth of a second, the bullet first moving by `step` along +z.
  void Fly(float step) {
    bullet.transform().Translate({0, 0, step}, Space::World);
    Frame();
  }
  GameObject& bullet = manager.CreateGameObject("Bullet");
  TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
};

TEST_F(Trails, PointsFadeWithAgeAndRunOutAfterTheirTime) {
  for (int i = 0; i < 15; ++i) Fly(0.1f);
  const auto& points = trail.Points();
  ASSERT_EQ(points.size(), 16u) << "where it started, then one point a frame at this speed";
  EXPECT_NEAR(points.front().age, 14 / 60.0f, 1e-4f);
  EXPECT_EQ(points.front().position, glm::vec3(0, 0.5f, 0));
  EXPECT_FLOAT_EQ(points.back().age, 0);
  EXPECT_EQ(trail.ColorAt(0), trail.startColor);
  EXPECT_NEAR(trail.ColorAt(0.25f).a, 0.5f, 1e-5f);
  EXPECT_NEAR(trail.WidthAt(0.25f), 0.1f, 1e-5f);

  // Standing still adds nothing; the tail runs out first and then the whole trail.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_LT(trail.Points().size(), 16u);
  EXPECT_GT(trail.Points().size(), 0u);
  for (const auto& p : trail.Points()) EXPECT_LT(p.age, trail.time);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_TRUE(trail.Points().empty());
  Draw(renderer);
  EXPECT_TRUE(renderer.Frame().vertices.empty()) << "a faded trail draws nothing";
}

TEST_F(Trails, TheRibbonFadesTowardItsTailAndReachesTheObject) {
  for (int i = 0; i < 10; ++i) Fly(0.1f);
  Draw(renderer);
  const auto& vertices = renderer.Frame().vertices;
  ASSERT_GE(vertices.size(), 4u);
  // Vertices come in pairs from the tail to the head, the alpha rising along them.
  for (std::size_t i = 2; i < vertices.size(); i += 2) EXPECT_GE(vertices[i].color.a, vertices[i - 2].color.a);
  EXPECT_LT(vertices.front().color.a, vertices.back().color.a);
  const glm::vec3 head = CameraComponent::Main(manager)->WorldToScreenPoint(bullet.transform().Position());
  const glm::vec2 lastPair = (vertices[vertices.size() - 1].position + vertices[vertices.size() - 2].position) * 0.5f;
  EXPECT_NEAR(lastPair.x, head.x, 0.01f);
  EXPECT_NEAR(lastPair.y, head.y, 0.01f);
}

TEST_F(Trails, ATrailSortsJustBehindItsOwnObject) {
  MeshRenderer& ball = bullet.AddComponent<MeshRenderer>();
  ball.SetMesh(MeshKind::Sphere);
  ball.material()->SetLit(false);
  for (int i = 0; i < 5; ++i) Fly(0.1f);
  Draw(renderer);
  const auto& commands = renderer.Frame().commands;
  ASSERT_FALSE(commands.empty());
  // The ball is white and unfaded; the trail's head is yellowish: the last vertex drawn is the ball's.
  EXPECT_EQ(renderer.Frame().vertices.back().color.b, 255);
  EXPECT_LT(renderer.Frame().vertices.front().color.b, 255);
}

TEST_F(Trails, SwitchedOffAndOnItStartsAfresh) {
  for (int i = 0; i < 5; ++i) Fly(0.1f);
  trail.SetEnabled(false);
  bullet.transform().SetPosition({3, 0.5f, 0});
  trail.SetEnabled(true);
  EXPECT_TRUE(trail.Points().empty()) << "no streak across the board from where it was";
  trail.emitting = false;
  for (int i = 0; i < 5; ++i) Fly(0.1f);
  EXPECT_TRUE(trail.Points().empty()) << "not emitting lays no points";
  trail.emitting = true;
  for (int i = 0; i < 5; ++i) Fly(0.1f);
  trail.Clear();
  EXPECT_TRUE(trail.Points().empty());
}

}  // namespace
}  // namespace mg::test
