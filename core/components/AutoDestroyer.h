#pragma once
// Destroys its object `delay` seconds of real time after it starts (a one-off effect).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class AutoDestroyer : public Component {
 public:
  float delay = 5;

  static auto Describe() {
    return mg::Fields(mg::Field("delay", &AutoDestroyer::delay));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;
};

}  // namespace mg
