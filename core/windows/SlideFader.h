#pragma once
// Faders that slide the window along one local axis: in from `delta` away, out by
// `delta`, after which the window is put back where it was so it can slide in again.
//
// Layout fields: invert (bool), duration (seconds, 0.2), delta (canvas units),
// unscaledTime (bool: slide in real time, for windows that show while the game is paused). With a
// positive delta and invert false the window comes in from below (BottomUpFader) or from
// the left (RightLeftFader) and leaves the same way. UI space has y down, so "below"
// is +y there.
#include "core/windows/UiFader.h"
#include "platform/reflect/Field.h"

namespace mg {

class SlideFader : public UiFader {
 public:
  void FadeIn(std::function<void()> onFinished) override;
  void FadeOut(std::function<void()> onFinished) override;

  bool invert = false;
  float duration = 0.2f;
  /// The editor value until the object wakes; the signed working offset from then on.
  float delta = 0;
  bool unscaledTime = false;

  static auto Describe() {
    return mg::Fields(mg::Field("invert", &SlideFader::invert),
                      mg::Field("duration", &SlideFader::duration),
                      mg::Field("delta", &SlideFader::delta),
                      mg::Field("unscaledTime", &SlideFader::unscaledTime));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  /// Which local axis is animated (0 x, 1 y).
  virtual int Axis() const = 0;
  /// The sign of the working offset for a positive editor value with invert false.
  virtual float Direction() const = 0;
  void Awake() override;
};

}  // namespace mg
