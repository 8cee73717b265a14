#pragma once
// A resources folder of sounds with known lengths, for the tests of every audio backend.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/audio/IAudio.h"
#include "platform/audio/SoundBank.h"
#include "platform/scene/Resources.h"

namespace mg::test {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("mg_audio_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "Sounds");
    // 0.2 s held + 0.05 s release = 0.25 s.
    Write("Sounds/beep", R"({"notes": [{"wave": "sine", "duration": 0.2, "frequency": 440,
                              "envelope": {"release": 0.05}}]})");
    Write("Sounds/loop", R"({"loop": true, "length": 1, "notes": [{"wave": "sine", "duration": 1, "frequency": 220}]})");
    Write("Sounds/broken", R"({"notes": [{"wave": "sinus"}]})");
    bank_ = std::make_shared<SoundBank>(std::make_shared<Resources>(dir_));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / (path + ".json")) << text; }

  std::filesystem::path dir_;
  std::shared_ptr<SoundBank> bank_;
};

// Steps the backend in 1/60 s updates like the host loop.
inline void Pass(IAudio& audio, double seconds) {
  const int updates = static_cast<int>(std::lround(seconds * 60.0));
  for (int i = 0; i < updates; ++i) audio.Update(1.0 / 60.0);
}

}  // namespace mg::test
