#pragma once
// The records the game's signals carry. Scene objects travel as handles, since a
// listener may keep one past the dispatch; records of the windows and services
// that other parts of the game own travel as shared pointers to their types.
#include <map>
#include <memory>
#include <string>

#include "board/field/FieldModel.h"
#include "board/waves/Attacker.h"
#include "platform/scene/Handle.h"

namespace mg {

class DefenderPlaceholder;
class DefenderView;
class BlockBaseView;
class GameObject;
class ISpawnInstructions;

/// The end of an enemy move, of a frozen turn (both false) or of a rewind.
struct EnemyMoveEndModel {
  /// Blocks moved this turn.
  bool ememyMoved = false;
  /// At least one block crossed into the defence.
  bool hasEnemiesCome = false;

  EnemyMoveEndModel() = default;
  EnemyMoveEndModel(bool ememyMoved, bool hasEnemiesCome) : ememyMoved(ememyMoved), hasEnemiesCome(hasEnemiesCome) {}
  bool operator==(const EnemyMoveEndModel&) const = default;
};

/// Blocks that crossed into the defence on this move.
struct EnemiesComeModel {
  bool isAnyBlocksLeft = true;
  int enemiesCome = 0;
  bool operator==(const EnemiesComeModel&) const = default;
};

/// What a wave is spawned for.
struct EnemySpawnInstructions {
  /// The layout the wave enters (shared with the field; never null when dispatched).
  const FieldModel* fieldModel = nullptr;
  int wave = 0;
  /// Always none from the modes.
  std::shared_ptr<ISpawnInstructions> waveInstructions;
  mg::SpawnerSequence SpawnSequence = mg::SpawnerSequence::EndlessMode;
};

struct LevelStartModel {
  int Level = 0;
  int Attempt = 0;
  int MaxLevel = 0;
};

/// The slot whose defender is sold.
struct DefenderSellModel {
  Handle<DefenderPlaceholder> placeholder;
};

/// A player's move from one slot to another (a move to an empty slot or a swap).
struct DefenderSwapModel {
  Handle<DefenderPlaceholder> fromPlaceholder;
  Handle<DefenderPlaceholder> toPlaceholder;

  /// As a swap: both slots set and occupied, both drop targets.
  bool Validate() const;
  /// As a move: the source set and occupied, the target set.
  bool ValidateMove() const;
};

/// A merge: the dragged defender's slot onto the slot that receives it.
struct DefenderMergeModel {
  Handle<DefenderPlaceholder> fromPlaceholder;
  Handle<DefenderPlaceholder> toPlaceholder;

  /// Both slots occupied by defenders with records, the target a drop target, and the
  /// dragged defender able to merge with the other.
  bool Validate() const;
};

/// An ability used: its ad placement name and the gems paid (0 when free).
struct UseAbilityInfo {
  std::string name;
  int cost = 0;
};

enum class LeaveGameArgs : int { StartGameWindow = 0, CalendarWindow = 1, None = 2 };

/// How a run is left; a new record opens the start window.
struct LeaveGameData {
  LeaveGameArgs ArgType = LeaveGameArgs::StartGameWindow;
  int Arg = 0;
};

enum class TutorialState : int { Available = 0, Show = 1, Close = 2 };

// Records of the game module that nothing creates yet.
struct LevelStartedArgs {
  bool Restart = false;
};

struct GameStartData {
  bool Restart = false;
  int MaxSpawnLevel = 0;
};

struct ScoreData {
  int Score = 0;
  int BestScore = 0;
  int LevelSpawn = 0;
  int SpawnLevelMax = 0;
};

struct LevelTelemetry {
  int BestScore = 0;
  std::map<int, int> Defenders;
  bool Restart = false;
  ScoreData Start;
  ScoreData End;

  LevelTelemetry(int score, int bestScore, int spawnLevel, int maxSpawnLevel)
      : BestScore(bestScore),
        Start{score < 0 ? 0 : score, bestScore, spawnLevel, maxSpawnLevel},
        End{0, bestScore, spawnLevel, maxSpawnLevel} {}
};

}  // namespace mg
