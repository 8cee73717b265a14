#pragma once
// The player's move commands on their signals, for the game's installer, each merge, move
// and swap behind the tutorial's move check.
namespace mg {

class CommandBinder;

/// DefenderLoadSignal → DefenderLoadCommand; DefenderMergeWith → the tutorial check, then
/// DefenderMergeCommand; DefenderMovedToCell → the check, DefenderMoveCommand; DefenderSwapWith →
/// the check, DefenderSwapCommand (each in sequence); DefenderSell → DefenderSellCommand.
void BindDefenderCommands(CommandBinder& binder);

}  // namespace mg
