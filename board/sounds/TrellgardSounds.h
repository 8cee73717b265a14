#pragma once
// The board's sound player: the theme, a shot per defender type and the block hit, played
// through the sound service (so the player's sound switch governs them all).
#include "board/defenders/DefenderModel.h"
#include "board/sounds/TrellgardSoundView.h"
#include "core/sounds/SoundsComponent.h"

namespace mg {

class TrellgardSounds : public SoundsComponent<TrellgardSoundView> {
 public:
  /// Runs after injection; the clip holder is found by the base.
  void Prepare() {}
  /// Starts the board's theme.
  void PlayTheme();
  /// The shot of a defender type; a value outside the four types plays nothing.
  void PlayShotSound(DefenderModel::DefenderType type);
  void PlayHitSound();

 private:
  void PlayOnce(AudioClip TrellgardSoundView::*clip);
};

}  // namespace mg
