#include "board/sounds/TrellgardSoundView.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/ui/UiFields.h"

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
  UiFields reader(fields, *this);
  for (const auto& [key, clip] : kClips) {
    const nlohmann::json* value = reader.Raw(key);
    if (value == nullptr) continue;
    if (value->is_null()) {
      this->*clip = AudioClip();
    } else if (value->is_string()) {
      this->*clip = AudioClip(value->get<std::string>());
    } else {
      reader.Fail(key, "a sound path or null");
    }
  }
  reader.Finish();
}

void TrellgardSoundView::WriteFields(nlohmann::json& fields) const {
  for (const auto& [key, clip] : kClips)
    fields[key] = (this->*clip) ? nlohmann::json((this->*clip).Path) : nlohmann::json(nullptr);
}

}  // namespace mg
