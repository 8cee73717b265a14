/*
 * Runs a headless Host with a camera, a sphere and a trail, and checks that its frames contain the
 * world at the host's screen size and pace. The same steps are done twice on one host, with
 * DestroyScenes between them, to show that a new set of scenes is wired up like the first.
 */
#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TrailRenderer.h"
#include "platform/world/WorldSystem.h"
#include "tests/platform/host/HeadlessBackend.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

// The host draws the world first, under the UI, on its own clock, and keeps doing so for the
// scene manager DestroyScenes makes anew.
TEST(HostWorld, TheHostDrawsTheWorldThroughItsCamerasOnItsClock) {
  HostOptions options;
  options.resources = PackagedResources();
  options.headless = true;
  Host host(options, test::Headless());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first scenes" : "after DestroyScenes");
    // Everything is fetched through host.Scenes() again in each round. References to the camera,
    // bullet and trail belong to that round's scenes and must not be kept past DestroyScenes.
    host.Scenes().CreateScene("Board");
    GameObject& eye = host.Scenes().CreateGameObject("Camera");
    eye.transform().SetPosition({0, 6, -8});
    eye.transform().LookAt({0, 0, 2});
    eye.AddComponent<CameraComponent>().clearFlags = CameraClearFlags::Nothing;
    GameObject& bullet = host.Scenes().CreateGameObject("Bullet");
    bullet.AddComponent<MeshRenderer>().SetMesh(MeshKind::Sphere);
    TrailRenderer& trail = bullet.AddComponent<TrailRenderer>();
    host.RunFrame();
    // Moving the bullet between frames gives the trail a second point, so it has a length to draw.
    bullet.transform().Translate({0, 0, 0.5f});
    host.RunFrame();
    host.RunFrame();

    const DrawList& frame = host.GetRenderer().Frame();
    ASSERT_FALSE(frame.commands.empty());
    EXPECT_EQ(frame.commands.front().layer, 0);
    EXPECT_EQ(WorldSystem::Of(host.Scenes()).LastFrame().drawn, 2) << "the ball and its trail";
    ASSERT_EQ(trail.Points().size(), 2u);
    EXPECT_NEAR(trail.Points().front().age, 1 / 60.0f, 1e-4f) << "the trail ran on the host's clock";
    EXPECT_EQ(WorldSystem::Of(host.Scenes()).ScreenSize(), options.size);
    host.DestroyScenes();
  }
}

}  // namespace
}  // namespace mg::test
