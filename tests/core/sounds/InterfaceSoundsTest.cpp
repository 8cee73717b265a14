// The interface sounds are short, audible and never clip.
#include <gtest/gtest.h>

#include "platform/audio/SoundBank.h"
#include "PackagedResources.h"

namespace mg::test {
namespace {

// All bounds are exclusive, so a clip that is nearly empty or silent fails as surely as one that
// is too long or reaches full scale. The printed path tells which clip failed.
TEST(InterfaceSoundsTest, ShortAudibleAndUnclipped) {
  SoundBank bank(PackagedResources());
  for (const char* path : {"Sounds/click", "Sounds/window_open", "Sounds/window_close", "Sounds/toggle"}) {
    const SoundClip& clip = bank.Clip(path);
    EXPECT_GT(clip.Duration(), 0.02) << path;
    EXPECT_LT(clip.Duration(), 0.4) << path << ": an interface sound must not trail behind the next tap";
    EXPECT_GT(clip.Peak(), 0.1f) << path;
    EXPECT_LT(clip.Peak(), 0.99f) << path;
  }
}

}  // namespace
}  // namespace mg::test
