#pragma once
// Random choices: a value varied by an amount, a draw from a range, a list pick,
// a shuffle, and two distributions. Each takes the source it draws from (the game's
// injected one, or a test's) or a generator object.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/random/IRandomSource.h"

namespace mg {

/// value x (1 - amount/2) + amount x r x value with r in [0, 1]; `amount` is
/// clamped to [0, 1], so 100 with 0.2 gives 90 to 110.
float Randomize(float value, float amount, IRandomSource& source);

/// range.x + (range.y - range.x) x r with r in [0, 1]: both ends can come out.
float FromRange(glm::vec2 range, IRandomSource& source);

/// The mean of ten draws in [min, max]: a bell-shaped value around the middle.
float RandomNormal(float min, float max, IRandomSource& source);

/// A draw of the log-series distribution with parameter lambda, below maxValue
/// (results start at 1). Throws std::invalid_argument unless 0 < lambda < 1 and
/// maxValue >= 2, for which no draw could ever end.
int NextLogarithmic(IRandomGenerator& rnd, int maxValue, double lambda);

/// An item at a uniform index; T{} for an empty list.
template <typename List>
auto RandomElement(const List& list, IRandomSource& source) {
  using T = std::remove_cvref_t<decltype(list[0])>;
  if (list.empty()) return T{};
  return list[std::size_t(source.Range(0, int(list.size())))];
}

/// An item at an index drawn with the generator's Next(0, count); T{} for an empty list.
template <typename List>
auto RandomElement(const List& list, IRandomGenerator& rnd) {
  using T = std::remove_cvref_t<decltype(list[0])>;
  if (list.empty()) return T{};
  return list[std::size_t(rnd.Next(0, int(list.size())))];
}

/// Shuffles in place (forward Fisher-Yates, each permutation equally likely);
/// each step draws j in [i, count) from a new generator of `source`.
template <typename List>
void Shuffle(List& list, IRandomSource& source) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto kept = std::move(list[i]);
    auto generator = source.NewGenerator();
    const std::size_t j = std::size_t(generator->Next(int(i), int(list.size())));
    list[i] = std::move(list[j]);
    list[j] = std::move(kept);
  }
}

}  // namespace mg
