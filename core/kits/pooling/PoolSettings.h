#pragma once

namespace mg {

/// How a pool of one component type is sized.
struct PoolSettings {
  explicit PoolSettings(int widthSize) : WidthSize(widthSize) {}
  /// The most released objects the pool keeps; any more are destroyed.
  int WidthSize;
};

}  // namespace mg
