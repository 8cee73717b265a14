#pragma once
// The simple player's choice of move, made from the board as the screen shows it: merge
// the highest pair it can, else put the offered defender on the free slot nearest the
// front, else move or sell to make room. It never takes a last chance.
// Within each rule it looks a few turns ahead along every column as the board stands: the
// choice that lets a block through latest (then in fewest columns, with fewest hit points)
// wins, then the one that frees the most keys and gems; the rule's own order breaks what
// is still equal.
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
  std::int64_t damage = 0;  ///< what its guns deal in a turn, as its label reads
};

/// A block on the enemy field: its column, how near the defenders it stands (larger is
/// nearer), and whether it holds a key; its row (0 next to the defenders), its hit points,
/// and whether it ends the run when it comes through (keys and gems do not).
struct SeenBlock {
  int column = 0;
  float nearness = 0;
  bool key = false;
  int row = 0;
  std::int64_t hp = 1;
  bool threat = false;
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
