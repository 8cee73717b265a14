#pragma once
// The board's clips: the theme, the block hit and one shot per defender type. The defaults
// are the packaged sounds, so a scene that sets none still sounds right.
//
// Template type "TrellgardSoundView"; fields (sound paths, null for none): Theme, HitBlock,
// CumulativeShot, SimpleShot, TripleShot, ExplodeShot.
#include "core/sounds/AudioClip.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class TrellgardSoundView : public Component {
 public:
  AudioClip Theme = "Sounds/board_theme";
  AudioClip HitBlock = "Sounds/block_hit";
  AudioClip CumulativeShot = "Sounds/shot_cumulative";
  AudioClip SimpleShot = "Sounds/shot_simple";
  AudioClip TripleShot = "Sounds/shot_triple";
  AudioClip ExplodeShot = "Sounds/shot_explode";

  static auto Describe() {
    return mg::Fields(mg::Field("Theme", &TrellgardSoundView::Theme),
                      mg::Field("HitBlock", &TrellgardSoundView::HitBlock),
                      mg::Field("CumulativeShot", &TrellgardSoundView::CumulativeShot),
                      mg::Field("SimpleShot", &TrellgardSoundView::SimpleShot),
                      mg::Field("TripleShot", &TrellgardSoundView::TripleShot),
                      mg::Field("ExplodeShot", &TrellgardSoundView::ExplodeShot));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
