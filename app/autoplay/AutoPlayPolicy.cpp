#include "app/autoplay/AutoPlayPolicy.h"

#include <algorithm>
#include <numeric>

namespace mg {

namespace {

using Kind = AutoPlayMove::Kind;

bool Same(const AutoPlayMove& a, const AutoPlayMove& b) { return a.kind == b.kind && a.from == b.from && a.to == b.to; }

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

  // Equal choices are broken by a shuffled order, so a seed replays the same run.
  std::vector<int> order(board.grid.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), random_);
  std::vector<int> pieces = order;
  pieces.push_back(AutoPlayMove::kSpawn);

  // 1. The highest pair that merges; the one further back goes onto the one nearer the front.
  std::optional<AutoPlayMove> merge;
  int mergeLevel = 0;
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      const int i = pieces[a], j = pieces[b];
      if (!movable(i) || !movable(j) || slot(i).level != slot(j).level || slot(i).maxLevel) continue;
      const bool iBehind = front(i) < front(j);
      AutoPlayMove move{Kind::Merge, iBehind ? i : j, iBehind ? j : i};
      if (move.to == AutoPlayMove::kSpawn || !allowed(move)) continue;
      if (slot(i).level > mergeLevel) {
        mergeLevel = slot(i).level;
        merge = move;
      }
    }
  }
  if (merge) return merge;

  std::vector<int> empty;
  for (int i : order)
    if (slot(i).level == 0) empty.push_back(i);
  std::stable_sort(empty.begin(), empty.end(), [&](int a, int b) { return front(a) > front(b); });

  // 2. The offered defender onto the free slot nearest the front.
  if (movable(AutoPlayMove::kSpawn)) {
    for (int to : empty) {
      AutoPlayMove move{Kind::Place, AutoPlayMove::kSpawn, to};
      if (allowed(move)) return move;
    }
    // 3a. A full grid with nothing to merge: sell the weakest to make room.
    std::optional<AutoPlayMove> sale;
    int weakest = 0;
    for (int i : order) {
      AutoPlayMove move{Kind::Sell, i, AutoPlayMove::kSellZone};
      if (!movable(i) || !allowed(move)) continue;
      if (!sale || slot(i).level < weakest) {
        weakest = slot(i).level;
        sale = move;
      }
    }
    if (sale) return sale;
  }

  // 3b. The offered defender is still locked: a move that ends the turn.
  std::vector<int> strongest;
  for (int i : order)
    if (movable(i)) strongest.push_back(i);
  std::stable_sort(strongest.begin(), strongest.end(), [&](int a, int b) { return slot(a).level > slot(b).level; });
  // Into an unguarded column: first one where a key waits, then the one whose block comes
  // nearest; the strongest defender takes its front free slot.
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
  for (const SeenBlock* target : targets) {
    for (int from : strongest) {
      for (int to : empty) {
        AutoPlayMove move{Kind::Move, from, to};
        if (slot(to).column == target->column && allowed(move)) return move;
      }
    }
  }
  // Else the strongest defender that has a free slot nearer the front steps forward.
  for (int from : strongest) {
    for (int to : empty) {
      AutoPlayMove move{Kind::Move, from, to};
      if (front(to) > front(from) && allowed(move)) return move;
    }
  }
  // Else a stronger defender behind weaker ones swaps with the weakest of them; else any
  // move or swap.
  for (int from : strongest) {
    std::optional<AutoPlayMove> swap;
    for (int to : order) {
      AutoPlayMove move{Kind::Swap, from, to};
      if (!movable(to) || slot(to).level >= slot(from).level || front(to) <= front(from) || !allowed(move)) continue;
      if (!swap || slot(to).level < slot(swap->to).level) swap = move;
    }
    if (swap) return swap;
  }
  for (int from : strongest) {
    for (int to : empty) {
      AutoPlayMove move{Kind::Move, from, to};
      if (allowed(move)) return move;
    }
    for (int to : order) {
      AutoPlayMove move{Kind::Swap, from, to};
      if (to != from && movable(to) && allowed(move)) return move;
    }
  }
  return std::nullopt;
}

}  // namespace mg
