#pragma once
// Thresholds and times of the gesture recogniser. Distances are given for a
// 1080x1920 portrait reference screen and scaled with the real screen's short
// side, so a drag feels the same on a small window and on a phone.
// Errors: none; values are used as given.
#include <algorithm>

namespace mg {

struct GestureSettings {
  static constexpr float ReferenceShortSide = 1080.0f;

  float DragThreshold = 28.0f;         ///< reference pixels a finger moves before a drag starts
  float TapMaxDuration = 0.3f;         ///< seconds between down and up for a tap
  float TapMaxDistance = 28.0f;        ///< reference pixels a tap may wander (kept <= DragThreshold)
  float LongTapTime = 0.5f;            ///< seconds held still before a long tap
  float SwipeMinSpeed = 1200.0f;       ///< reference pixels per second at the drag end
  float SwipeMinLength = 80.0f;        ///< reference pixels from the start for a swipe
  float SwipeSpeedWindow = 0.1f;       ///< seconds of movement the release speed is measured over
  float PinchThreshold = 20.0f;        ///< reference pixels of distance change before pinches report
  float TwistThreshold = 6.0f;         ///< degrees of turn before twists report

  /// Pixels per reference pixel for a screen of this size (1 for the reference screen).
  static float ScaleFor(int screenWidth, int screenHeight) {
    const int shortSide = std::min(screenWidth, screenHeight);
    return shortSide > 0 ? static_cast<float>(shortSide) / ReferenceShortSide : 1.0f;
  }
};

}  // namespace mg
