#pragma once
// One warning pulse of an AttentionView: the colour swings from FirstStep to SecondStep and
// back, each way over Duration seconds.
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"

namespace mg {

struct AttentionModel {
  Color FirstStep = colors::White;
  Color SecondStep = colors::White;
  float Duration = 0.5f;

  static auto Describe() {
    return mg::Fields(mg::Field("FirstStep", &AttentionModel::FirstStep),
                      mg::Field("SecondStep", &AttentionModel::SecondStep),
                      mg::Field("Duration", &AttentionModel::Duration));
  }
};

}  // namespace mg
