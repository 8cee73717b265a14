#pragma once

namespace mg {

/// The place for the player's starting values; it holds none yet.
class Defaults {
 public:
  void PostConstruct() {}
};

}  // namespace mg
