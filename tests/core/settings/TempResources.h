#pragma once
// A throw-away resources folder and the Resources object that reads it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/scene/Resources.h"

namespace mg::test {

class TempResources {
 public:
  TempResources() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("mg-resources-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(root_);
    resources_ = std::make_shared<Resources>(root_);
  }
  ~TempResources() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  /// The Resources over the folder (what a host or a container is given).
  Resources& Get() const { return *resources_; }
  const std::shared_ptr<Resources>& Shared() const { return resources_; }

  /// Writes `text` as the file at `relativePath` ("Settings/X.json").
  void Write(std::string_view relativePath, std::string_view text) const {
    const std::filesystem::path file = root_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }

 private:
  std::filesystem::path root_;
  std::shared_ptr<Resources> resources_;
};

}  // namespace mg::test
