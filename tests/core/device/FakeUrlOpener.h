#pragma once
// Records the addresses the game asks to open instead of starting a program.
#include <string>
#include <string_view>
#include <vector>

#include "platform/external/IUrlOpener.h"

namespace mg::test {

class FakeUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace mg::test
