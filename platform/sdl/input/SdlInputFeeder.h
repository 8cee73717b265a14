#pragma once
// Feeds SDL's mouse, touch and keyboard events into an Input. The mouse's left
// button is finger 0; touch fingers take the lowest free finger ids, so the
// first finger on a phone is 0 as well. Touch positions (normalised by SDL)
// and mouse positions (window points) are converted to pixels of the drawn frame.
// Errors: none.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/input/Input.h"

namespace mg {

class SdlInputFeeder {
 public:
  /// Feeds `input`, which must outlive the feeder.
  explicit SdlInputFeeder(Input& input) : input_(input) {}

  /// Sets the drawn frame's size in pixels and the window's size in points (equal without high-DPI).
  void SetWindowSize(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight);
  /// Passes one SDL event on at unscaled time `now`; returns true when it was input and was used.
  /// Losing the window's focus releases every key and cancels every pointer; the wheel arrives as a
  /// Scroll pointer event at the mouse.
  bool Feed(const SDL_Event& event, double now);

  /// Maps an SDL key code to our key (Unknown when we do not track it).
  static Key KeyFromSdl(SDL_Keycode code);

 private:
  struct Finger {
    SDL_TouchID Touch;
    SDL_FingerID Id;
    int FingerId;
  };
  int FreeFingerId() const;
  int FindFinger(SDL_TouchID touch, SDL_FingerID id) const;

  Input& input_;
  int pixelWidth_ = 1;
  int pixelHeight_ = 1;
  float pixelsPerPointX_ = 1.0f;
  float pixelsPerPointY_ = 1.0f;
  bool mouseDown_ = false;
  std::vector<Finger> fingers_;
};

}  // namespace mg
