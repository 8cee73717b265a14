#pragma once
// The simple player's choice of move, made from the board as the screen shows it: merge
// the highest pair it can, else put the offered defender on the free slot nearest the
// front, else move or sell to make room. A move it makes to pass the turn takes a defender
// into a column none guards, where a key waits or the nearest block comes. It never takes a
// last chance.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace mg {

/// One slot as the player sees it. `front`: how near the enemies the slot stands (larger is
/// nearer); the spawn slot is not among the grid's slots.
struct SeenSlot {
  int level = 0;  ///< 0: empty
  bool locked = false;
  bool maxLevel = false;
  float front = 0;
  int column = -1;  ///< the board column the slot's guns fire along
};

/// A block on the enemy field: its column, how near the defenders it stands (larger is
/// nearer), and whether it holds a key.
struct SeenBlock {
  int column = 0;
  float nearness = 0;
  bool key = false;
};

struct SeenBoard {
  std::vector<SeenSlot> grid;
  SeenSlot spawn;
  std::vector<SeenBlock> blocks;
};

struct AutoPlayMove {
  enum class Kind { Merge, Place, Move, Swap, Sell };
  static constexpr int kSpawn = -1;
  static constexpr int kSellZone = -2;
  Kind kind = Kind::Move;
  int from = 0;  ///< a grid index, or kSpawn
  int to = 0;    ///< a grid index, or kSellZone
};

class AutoPlayPolicy {
 public:
  explicit AutoPlayPolicy(std::uint64_t seed) : random_(seed) {}

  /// The move to make, or none when the board offers none. `refused` lists moves the game
  /// refused since the last turn, which are not offered again.
  std::optional<AutoPlayMove> Choose(const SeenBoard& board, const std::vector<AutoPlayMove>& refused);

 private:
  std::mt19937_64 random_;
};

}  // namespace mg
