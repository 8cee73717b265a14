#include "board/sounds/TrellgardSoundView.h"

#include "platform/scene/ComponentFields.h"

#include <nlohmann/json.hpp>
#include <utility>


namespace mg {
namespace {

constexpr std::pair<const char*, AudioClip TrellgardSoundView::*> kClips[] = {
    {"Theme", &TrellgardSoundView::Theme},
    {"HitBlock", &TrellgardSoundView::HitBlock},
    {"CumulativeShot", &TrellgardSoundView::CumulativeShot},
    {"SimpleShot", &TrellgardSoundView::SimpleShot},
    {"TripleShot", &TrellgardSoundView::TripleShot},
    {"ExplodeShot", &TrellgardSoundView::ExplodeShot},
};

}  // namespace

void TrellgardSoundView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // A null silences a clip (reflect leaves a field alone at a null).
  for (const auto& [key, clip] : kClips) {
    if (auto value = fields.find(key); value != fields.end() && value->is_null()) this->*clip = AudioClip();
  }
}

void TrellgardSoundView::WriteFields(nlohmann::json& fields) const {
  WriteComponentFields(*this, fields);
  for (const auto& [key, clip] : kClips) {
    if (!(this->*clip)) fields[key] = nullptr;  // written, so that a copy stays silent too
  }
}

}  // namespace mg
