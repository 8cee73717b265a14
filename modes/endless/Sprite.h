#pragma once
// A picture as designer data names it: a resource path the UI draws.
#include <string>

namespace mg {

struct Sprite {
  std::string path;
  bool operator==(const Sprite&) const = default;
};

}  // namespace mg
