#pragma once
// The player's move commands on their signals, for the game's installer. The tutorial's
// move check, which comes first on the merge, move and swap signals, is bound by its owner.
namespace mg {

class CommandBinder;

/// DefenderLoadSignal → DefenderLoadCommand, DefenderMovedToCell → DefenderMoveCommand,
/// DefenderSwapWith → DefenderSwapCommand, DefenderMergeWith → DefenderMergeCommand,
/// DefenderSell → DefenderSellCommand.
void BindDefenderCommands(CommandBinder& binder);

}  // namespace mg
