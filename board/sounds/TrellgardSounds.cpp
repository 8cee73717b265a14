#include "board/sounds/TrellgardSounds.h"

namespace mg {

void TrellgardSounds::PlayTheme() {
  if (TrellgardSoundView* view = View.Get()) Sounds->PlayTheme(view->Theme);
}

void TrellgardSounds::PlayShotSound(DefenderModel::DefenderType type) {
  using Type = DefenderModel::DefenderType;
  switch (type) {
    case Type::Simple: return PlayOnce(&TrellgardSoundView::SimpleShot);
    case Type::Triple: return PlayOnce(&TrellgardSoundView::TripleShot);
    case Type::Cumulative: return PlayOnce(&TrellgardSoundView::CumulativeShot);
    case Type::Explode: return PlayOnce(&TrellgardSoundView::ExplodeShot);
  }
}

void TrellgardSounds::PlayHitSound() { PlayOnce(&TrellgardSoundView::HitBlock); }

void TrellgardSounds::PlayOnce(AudioClip TrellgardSoundView::*clip) {
  if (TrellgardSoundView* view = View.Get()) Sounds->PlaySound(view->*clip, 1.0f, 0.0f);
}

}  // namespace mg
