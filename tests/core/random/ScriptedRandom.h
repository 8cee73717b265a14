#pragma once
// Random sources that hand out scripted values, so a test knows every draw.
#include <deque>
#include <memory>
#include <stdexcept>

#include "platform/random/IRandomSource.h"

namespace mg::test {

class ScriptedGenerator : public IRandomGenerator {
 public:
  std::deque<int> ints;
  std::deque<double> doubles;
  std::vector<std::pair<int, int>> asked;  // (min, max) of every integer draw

  int Next(int max) override { return Next(0, max); }
  int Next(int min, int max) override {
    if (min > max) throw std::invalid_argument("min > max");
    asked.emplace_back(min, max);
    if (ints.empty()) throw std::logic_error("script ran out of integers");
    int v = ints.front();
    ints.pop_front();
    return v;
  }
  double NextDouble() override {
    if (doubles.empty()) throw std::logic_error("script ran out of doubles");
    double v = doubles.front();
    doubles.pop_front();
    return v;
  }
};

class ScriptedSource : public IRandomSource {
 public:
  std::deque<float> values;                 // for Value() and float ranges
  std::deque<int> ints;                     // for Range(int, int)
  std::deque<int> generatorInts;            // one per new generator
  std::vector<std::pair<int, int>> asked;   // (min, max) asked of the generators

  std::uint64_t NextUInt64() override { return 0; }
  float Value() override {
    if (values.empty()) throw std::logic_error("script ran out of values");
    float v = values.front();
    values.pop_front();
    return v;
  }
  int Range(int min, int max) override {
    if (ints.empty()) throw std::logic_error("script ran out of ints");
    int v = ints.front();
    ints.pop_front();
    return v;
  }
  float Range(float min, float max) override { return min + (max - min) * Value(); }
  std::unique_ptr<IRandomGenerator> NewGenerator() override;
};

// A generator of a scripted source that answers one draw and reports its range.
class OneDrawGenerator : public IRandomGenerator {
 public:
  OneDrawGenerator(ScriptedSource& owner) : owner_(owner) {}
  int Next(int max) override { return Next(0, max); }
  int Next(int min, int max) override {
    owner_.asked.emplace_back(min, max);
    if (owner_.generatorInts.empty()) throw std::logic_error("script ran out of generator ints");
    int v = owner_.generatorInts.front();
    owner_.generatorInts.pop_front();
    return v;
  }
  double NextDouble() override { return 0.0; }

 private:
  ScriptedSource& owner_;
};

inline std::unique_ptr<IRandomGenerator> ScriptedSource::NewGenerator() {
  return std::make_unique<OneDrawGenerator>(*this);
}

}  // namespace mg::test
