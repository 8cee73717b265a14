#pragma once
// A random source for the board's rules that returns the integer draws a test scripts,
// then the low end of each range. The board draws integer ranges only.
#include <deque>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "platform/random/IRandomSource.h"

namespace mg::test {

class ScriptedBoardRandom final : public IRandomSource {
 public:
  ScriptedBoardRandom() = default;
  ScriptedBoardRandom(std::initializer_list<int> draws) : draws_(draws) {}

  int Range(int min, int max) override {
    ++calls;
    if (draws_.empty() || max <= min) return min;
    const int v = draws_.front();
    draws_.pop_front();
    return v;
  }
  void Push(int v) { draws_.push_back(v); }

  std::uint64_t NextUInt64() override { throw std::logic_error("the board draws integer ranges only"); }
  float Value() override { throw std::logic_error("the board draws integer ranges only"); }
  float Range(float, float) override { throw std::logic_error("the board draws integer ranges only"); }
  std::unique_ptr<IRandomGenerator> NewGenerator() override {
    throw std::logic_error("the board draws integer ranges only");
  }

  int calls = 0;

 private:
  std::deque<int> draws_;
};

}  // namespace mg::test
