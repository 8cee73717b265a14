#pragma once
// A run's board as a save keeps it: the spawn slot's counters, the grid's defenders by slot
// index and the enemy blocks by kind and cell. Stored as a JSON object inside a mode's save
// record; the counters marked below are left out when 0 and read back as a new snapshot's
// value when absent (so a start spawn level of 0 comes back as 1).
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "board/defenders/DefenderModel.h"

namespace mg {

struct SerializedGameField {
  /// A hit-point block: its cell and its hit points now and when it was spawned.
  struct SerializedAtt {
    int X = 0;
    int Y = 0;
    std::int64_t StartHp = 0;
    std::int64_t Hp = 0;
    bool operator==(const SerializedAtt&) const = default;
  };
  /// A key block's cell.
  struct SerializedKey {
    int X = 0;
    int Y = 0;
    bool operator==(const SerializedKey&) const = default;
  };
  /// A gem block's cell; it loads back worth one gem.
  struct SerializedStar {
    int X = 0;
    int Y = 0;
    bool operator==(const SerializedStar&) const = default;
  };

  /// Carried by the format; nothing sets or reads it.
  int TurnNumber = 0;
  /// The spawn slot's spawn count.
  int PlacedDefs = 0;
  /// Left out when 0.
  int StartSpawnLevel = 1;
  /// Carried by the format; left out when 0.
  int CollectKeys = 0;
  /// Keys already won toward the locked spawn defender; left out when 0.
  int AlreadyCollectedKeys = 0;
  /// Carried by the format; left out when 0.
  int RewindsMadeAd = 0;
  int RewindsMadeStars = 0;
  std::vector<DefenderModel> Defs;
  std::vector<SerializedKey> Keys;
  std::vector<SerializedAtt> Atts;
  std::vector<SerializedAtt> Bosses;
  std::vector<SerializedAtt> MegaBosses;
  std::vector<SerializedStar> Stars;

  /// The stored form: the five block lists and "Defs" always written.
  nlohmann::json ToJson() const;
  /// Reads a stored form: an absent member keeps the new snapshot's value, a malformed
  /// entry of a list is logged and skipped. Throws std::invalid_argument when `j` is not
  /// an object.
  static SerializedGameField FromJson(const nlohmann::json& j);
};

}  // namespace mg
