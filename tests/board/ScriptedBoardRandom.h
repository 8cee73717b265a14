#pragma once
// A generator for the board's rules that returns the integer draws a test scripts,
// then the low end of each range. The board draws integer ranges only.
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "platform/random/IRandomGenerator.h"

namespace mg::test {

class ScriptedBoardRandom final : public IRandomGenerator {
 public:
  ScriptedBoardRandom() = default;
  ScriptedBoardRandom(std::initializer_list<int> draws) : draws_(draws) {}

  int Next(int max) override { return Next(0, max); }
  int Next(int min, int max) override {
    ++calls;
    if (draws_.empty() || max <= min) return min;
    const int v = draws_.front();
    draws_.pop_front();
    return v;
  }
  double NextDouble() override { throw std::logic_error("the board draws integer ranges only"); }
  void Push(int v) { draws_.push_back(v); }

  int calls = 0;

 private:
  std::deque<int> draws_;
};

}  // namespace mg::test
