#pragma once
// The turn's commands on their signals, each alone on its own, for the game's installer.
// The board-building step is not among them: it belongs to the game scene's start sequence.
namespace mg {

class CommandBinder;

/// FireStartSignal → FireCommand, EnemyMoveStart → MoveEnemiesCommand,
/// EnemySpawnSignal → EnemySpawnCommand, MakeRewindSignal → RewindCommand.
void BindTurnCommands(CommandBinder& binder);

}  // namespace mg
