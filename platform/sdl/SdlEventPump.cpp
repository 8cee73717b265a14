/*
 * Drains SDL's event queue into the input feeder and, on the way, notes quit, resize, exposure and
 * pause in flags. The Take methods hand over the resize, exposure and pause flags and clear them,
 * so each is reported once however many events raised it. Only the latest size or pause state is
 * kept.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

namespace mg {

void SdlEventPump::SetWindowSize(glm::ivec2 pixels, glm::ivec2 points) {
  feeder_.SetWindowSize(pixels.x, pixels.y, points.x, points.y);
  size_ = pixels;
}

void SdlEventPump::Pump(double now) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      quit_ = true;
      continue;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
      if (window) {
        int pw = 0, ph = 0, w = 0, h = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window), &pw, &ph);
        SDL_GetWindowSize(window, &w, &h);
        // A window without a renderer leaves the pixel size at 0, so its size in points stands in.
        if (pw <= 0 || ph <= 0) { pw = w; ph = h; }
        SetWindowSize({pw, ph}, {w, h});
        resized_ = true;
      }
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET ||
        (event.type == SDL_WINDOWEVENT &&
         (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_RESTORED)))
      exposed_ = true;
    const bool toBackground = event.type == SDL_APP_WILLENTERBACKGROUND ||
                              (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED);
    const bool toForeground = event.type == SDL_APP_DIDENTERFOREGROUND ||
                              (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED);
    // Only a real change counts: a minimise followed by a background event raises one pause. A
    // restore event both resumes and marks the window exposed.
    if ((toBackground && !paused_) || (toForeground && paused_)) {
      paused_ = toBackground;
      pauseChanged_ = true;
    }
    // Fed last, so after a resize the feeder already has the new size when the event arrives.
    feeder_.Feed(event, now);
  }
}

bool SdlEventPump::TakePauseChange(bool& paused) {
  // Leaves paused untouched when nothing changed.
  if (!pauseChanged_) return false;
  pauseChanged_ = false;
  paused = paused_;
  return true;
}

bool SdlEventPump::TakeExposed() {
  const bool exposed = exposed_;
  exposed_ = false;
  return exposed;
}

bool SdlEventPump::TakeResized(glm::ivec2& pixels) {
  if (!resized_) return false;
  resized_ = false;
  pixels = size_;
  return true;
}

}  // namespace mg
