/*
 * Runs the camera shaker on a bare camera object frame by frame and measures how far it strays
 * from its rest position. One test follows a single shake from strong to still; the other keeps
 * interrupting shakes to see that the rest position does not drift.
 */
#include "board/effects/CameraShaker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "../../core/components/HostFixture.h"

namespace mg::test {
namespace {

class CameraShakerTest : public test::HostFixture {
 protected:
  CameraShaker& MakeShaker() {
    GameObject& camera = Make("Camera");
    camera.transform().SetPosition(rest);
    CameraShaker& shaker = camera.AddComponent<CameraShaker>();
    shaker.power = 0.5f;
    shaker.duration = 0.5f;
    shaker.vibrato = 20;
    return shaker;
  }
  float Offset(const CameraShaker& shaker) const { return glm::length(shaker.transform().Position() - rest); }

  const glm::vec3 rest{0.0f, 19.0f, -10.6f};
};

TEST_F(CameraShakerTest, AShakeFadesOutAndComesToRestWhereItStarted) {
  CameraShaker& shaker = MakeShaker();
  shaker.Shake();
  float early = 0, late = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    const float offset = Offset(shaker);
    // The limit is 0.5 * 1.75 = 0.875, plus a little for rounding.
    EXPECT_LE(offset, shaker.power * 1.75f + 1e-4f) << "frame " << frame;
    if (frame < 10) early = std::max(early, offset);
    if (frame >= 20) late = std::max(late, offset);
  }
  EXPECT_GT(early, 0.1f) << "it shook";
  EXPECT_LT(late, early * 0.6f) << "it fades out";
  Frames(2);
  EXPECT_LT(Offset(shaker), 1e-5f);
}

TEST_F(CameraShakerTest, AShakeDuringAShakeStartsAgainFromTheRestAndEndsThere) {
  CameraShaker& shaker = MakeShaker();
  for (int round = 0; round < 4; ++round) {
    shaker.Shake();
    // Seven frames end while the shake is still displacing the camera, so the next round starts
    // off the rest position. Taking that as the new rest would add an error each round.
    Frames(7);
    EXPECT_GT(Offset(shaker), 0.0f) << round;
  }
  Seconds(shaker.duration + 0.1);
  EXPECT_LT(Offset(shaker), 1e-5f) << "shakes cut short must not leave the camera off its rest";
}

}  // namespace
}  // namespace mg::test
