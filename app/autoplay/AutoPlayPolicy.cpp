#include "app/autoplay/AutoPlayPolicy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace mg {

namespace {

using Kind = AutoPlayMove::Kind;

bool Same(const AutoPlayMove& a, const AutoPlayMove& b) { return a.kind == b.kind && a.from == b.from && a.to == b.to; }

// Turns looked ahead: a block on the top row comes through on the seventh.
constexpr int kHorizon = 8;

// How the board would stand over the next turns with no new wave, compared so that the
// better outlook is the greater.
struct Outlook {
  int firstLeak = kHorizon + 1;  ///< the turn a block first comes through
  int leakingColumns = 0;
  std::int64_t leakedHp = 0;
  int keys = 0;  ///< key and gem blocks its guns free
  int gems = 0;
  int guardedColumns = 0;

  auto Rank() const { return std::tuple(firstLeak, -leakingColumns, -leakedHp, keys, gems, guardedColumns); }
  bool operator>(const Outlook& other) const { return Rank() > other.Rank(); }
};

struct LiveBlock {
  int row;
  std::int64_t hp;
  bool threat;
  bool key;
};

// Plays one column's turns: every gun hits the first block still standing in its lane, then
// keys and gems on the last row leave and every other block steps down. `guns` strongest
// first; `blocks` nearest row first, played in place.
void LookAlongColumn(const std::vector<std::int64_t>& guns, std::vector<LiveBlock>& blocks, Outlook& outlook) {
  if (!guns.empty()) ++outlook.guardedColumns;
  bool leaked = false;
  for (int turn = 1; turn <= kHorizon && !blocks.empty(); ++turn) {
    for (std::int64_t damage : guns) {
      auto target = std::find_if(blocks.begin(), blocks.end(), [](const LiveBlock& b) { return b.hp > 0; });
      if (target == blocks.end()) break;
      target->hp -= damage;
      if (target->hp <= 0 && !target->threat) ++(target->key ? outlook.keys : outlook.gems);
    }
    // The blocks left step down, in their order.
    std::size_t kept = 0;
    for (LiveBlock block : blocks) {
      if (block.hp <= 0 || (!block.threat && block.row == 0)) continue;
      if (--block.row >= 0) {
        blocks[kept++] = block;
        continue;
      }
      if (!leaked) outlook.firstLeak = std::min(outlook.firstLeak, turn);
      leaked = true;
      outlook.leakedHp += block.hp;
    }
    blocks.resize(kept);
  }
  if (leaked) ++outlook.leakingColumns;
}

}  // namespace

std::optional<AutoPlayMove> AutoPlayPolicy::Choose(const SeenBoard& board, const std::vector<AutoPlayMove>& refused) {
  const auto allowed = [&](const AutoPlayMove& move) {
    return std::none_of(refused.begin(), refused.end(), [&](const AutoPlayMove& r) { return Same(r, move); });
  };
  const auto slot = [&](int index) -> const SeenSlot& {
    return index == AutoPlayMove::kSpawn ? board.spawn : board.grid[std::size_t(index)];
  };
  const auto movable = [&](int index) { return slot(index).level > 0 && !slot(index).locked; };
  // The spawn slot stands behind every grid slot.
  const auto front = [&](int index) { return index == AutoPlayMove::kSpawn ? -1e9f : slot(index).front; };

  // A defender whose label shows no damage is taken at its level's: each level doubles.
  const auto damageOf = [](const SeenSlot& s) -> std::int64_t {
    if (s.level <= 0) return 0;
    return s.damage > 0 ? s.damage : std::int64_t(1) << std::min(s.level - 1, 62);
  };
  int columns = 0;
  for (const SeenSlot& s : board.grid) columns = std::max(columns, s.column + 1);
  for (const SeenBlock& b : board.blocks) columns = std::max(columns, b.column + 1);
  // The blocks of each column, nearest row first: the same for every move weighed.
  std::vector<std::vector<LiveBlock>> lanes(static_cast<std::size_t>(columns));
  for (const SeenBlock& b : board.blocks)
    if (b.column >= 0) lanes[std::size_t(b.column)].push_back({b.row, std::max<std::int64_t>(b.hp, 1), b.threat, b.key});
  for (std::vector<LiveBlock>& lane : lanes)
    std::stable_sort(lane.begin(), lane.end(), [](const LiveBlock& a, const LiveBlock& b) { return a.row < b.row; });
  // Room reused by every move weighed: hundreds are weighed for one choice.
  std::vector<std::int64_t> damage(board.grid.size());
  std::vector<std::int64_t> guns;
  std::vector<LiveBlock> lane;
  // The outlook once a move is made: the grid's damage after it, column by column.
  const auto outlookAfter = [&](const AutoPlayMove& move) {
    for (std::size_t i = 0; i < board.grid.size(); ++i) damage[i] = damageOf(board.grid[i]);
    const auto at = [&](int index) -> std::int64_t& { return damage[std::size_t(index)]; };
    const std::int64_t moving = move.from == AutoPlayMove::kSpawn ? damageOf(board.spawn) : at(move.from);
    switch (move.kind) {
      case Kind::Merge:
      case Kind::Place:
        // Each level deals twice the one below, so a merge adds the two.
        at(move.to) += moving;
        if (move.from != AutoPlayMove::kSpawn) at(move.from) = 0;
        break;
      case Kind::Move:
      case Kind::Swap:
        std::swap(at(move.from), at(move.to));
        break;
      case Kind::Sell:
        at(move.from) = 0;
        break;
    }
    Outlook outlook;
    for (int c = 0; c < columns; ++c) {
      guns.clear();
      for (std::size_t i = 0; i < board.grid.size(); ++i)
        if (board.grid[i].column == c && damage[i] > 0) guns.push_back(damage[i]);
      if (lanes[std::size_t(c)].empty()) {
        // Nothing comes down this column: it only counts as guarded.
        if (!guns.empty()) ++outlook.guardedColumns;
        continue;
      }
      std::sort(guns.begin(), guns.end(), std::greater<>());
      lane = lanes[std::size_t(c)];
      LookAlongColumn(guns, lane, outlook);
    }
    return outlook;
  };
  // The candidate with the best outlook; the earliest listed among equals, so a move listed
  // again (the lists of rule 3b overlap) is not weighed again.
  const int places = int(board.grid.size()) + 2;  // every index from kSellZone up
  std::vector<char> weighed;
  const auto best = [&](const std::vector<AutoPlayMove>& candidates) -> std::optional<AutoPlayMove> {
    std::optional<AutoPlayMove> chosen;
    Outlook chosenOutlook;
    weighed.assign(std::size_t(5 * places * places), 0);
    for (const AutoPlayMove& move : candidates) {
      char& seen = weighed[std::size_t((int(move.kind) * places + move.from + 2) * places + move.to + 2)];
      if (seen) continue;
      seen = 1;
      if (!allowed(move)) continue;
      const Outlook outlook = outlookAfter(move);
      if (!chosen || outlook > chosenOutlook) {
        chosen = move;
        chosenOutlook = outlook;
      }
    }
    return chosen;
  };

  // Equal choices are broken by a shuffled order, so a seed replays the same run.
  std::vector<int> order(board.grid.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), random_);
  std::vector<int> pieces = order;
  pieces.push_back(AutoPlayMove::kSpawn);

  // 1. The highest pair that merges; first the one further back onto the one nearer the
  // front, then the other way round.
  std::vector<AutoPlayMove> merges;
  int mergeLevel = 0;
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      const int i = pieces[a], j = pieces[b];
      if (!movable(i) || !movable(j) || slot(i).level != slot(j).level || slot(i).maxLevel) continue;
      const bool iBehind = front(i) < front(j);
      const AutoPlayMove forward{Kind::Merge, iBehind ? i : j, iBehind ? j : i};
      const AutoPlayMove backward{Kind::Merge, forward.to, forward.from};
      // A pair the game refused to merge one way is not tried the other way.
      if (!allowed(forward) || !allowed(backward) || slot(i).level < mergeLevel) continue;
      for (const AutoPlayMove& move : {forward, backward}) {
        if (move.to == AutoPlayMove::kSpawn) continue;
        if (slot(i).level > mergeLevel) merges.clear();
        mergeLevel = slot(i).level;
        merges.push_back(move);
      }
    }
  }
  if (std::optional<AutoPlayMove> merge = best(merges)) return merge;

  std::vector<int> empty;
  for (int i : order)
    if (slot(i).level == 0) empty.push_back(i);
  std::stable_sort(empty.begin(), empty.end(), [&](int a, int b) { return front(a) > front(b); });

  // 2. The offered defender onto a free slot nearest the front.
  if (movable(AutoPlayMove::kSpawn)) {
    std::vector<AutoPlayMove> places;
    for (int to : empty) {
      const AutoPlayMove move{Kind::Place, AutoPlayMove::kSpawn, to};
      if (!allowed(move)) continue;
      // Slots of one row stand equally near the front.
      if (!places.empty() && std::abs(front(to) - front(places.front().to)) > 1e-3f) break;
      places.push_back(move);
    }
    if (std::optional<AutoPlayMove> place = best(places)) return place;
    // 3a. A full grid with nothing to merge: sell one of the weakest to make room.
    int weakest = 0;
    for (int i : order)
      if (movable(i) && allowed({Kind::Sell, i, AutoPlayMove::kSellZone}) && (weakest == 0 || slot(i).level < weakest))
        weakest = slot(i).level;
    std::vector<AutoPlayMove> sales;
    for (int i : order)
      if (movable(i) && slot(i).level == weakest) sales.push_back({Kind::Sell, i, AutoPlayMove::kSellZone});
    if (std::optional<AutoPlayMove> sale = best(sales)) return sale;
  }

  // 3b. The offered defender is still locked: a move that ends the turn, weighed by its
  // outlook; among equals first one into a column none guards where a key waits or the
  // nearest block comes, then the strongest stepping forward, then a stronger one swapping
  // ahead of a weaker, then any move or swap.
  std::vector<int> strongest;
  for (int i : order)
    if (movable(i)) strongest.push_back(i);
  std::stable_sort(strongest.begin(), strongest.end(), [&](int a, int b) { return slot(a).level > slot(b).level; });
  std::vector<AutoPlayMove> moves;
  const auto guarded = [&](int column) {
    return std::any_of(board.grid.begin(), board.grid.end(),
                       [&](const SeenSlot& s) { return s.level > 0 && s.column == column; });
  };
  std::vector<const SeenBlock*> targets;
  for (const SeenBlock& block : board.blocks)
    if (!guarded(block.column)) targets.push_back(&block);
  std::stable_sort(targets.begin(), targets.end(), [](const SeenBlock* a, const SeenBlock* b) {
    return a->key != b->key ? a->key : a->nearness > b->nearness;
  });
  for (const SeenBlock* target : targets)
    for (int from : strongest)
      for (int to : empty)
        if (slot(to).column == target->column) moves.push_back({Kind::Move, from, to});
  for (int from : strongest)
    for (int to : empty)
      if (front(to) > front(from)) moves.push_back({Kind::Move, from, to});
  for (int from : strongest) {
    std::vector<int> weaker;
    for (int to : order)
      if (movable(to) && slot(to).level < slot(from).level && front(to) > front(from)) weaker.push_back(to);
    std::stable_sort(weaker.begin(), weaker.end(), [&](int a, int b) { return slot(a).level < slot(b).level; });
    for (int to : weaker) moves.push_back({Kind::Swap, from, to});
  }
  for (int from : strongest) {
    for (int to : empty) moves.push_back({Kind::Move, from, to});
    for (int to : order)
      if (to != from && movable(to)) moves.push_back({Kind::Swap, from, to});
  }
  return best(moves);
}

}  // namespace mg
