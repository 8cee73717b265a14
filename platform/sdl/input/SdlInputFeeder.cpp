/*
 * Translates SDL events into pointer, key and focus calls on one Input. Between events it
 * remembers whether the mouse button is held, which touches are down and how window points scale
 * to frame pixels. Mouse and touch draw on the same finger ids, so each looks at what the other
 * holds before taking one. SetWindowSize has to be called again after a resize, or positions keep
 * the old scale.
 */
#include "platform/sdl/input/SdlInputFeeder.h"

#include <algorithm>

namespace mg {

void SdlInputFeeder::SetWindowSize(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight) {
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
  // A frame 1080 pixels wide in a window of 540 points gives 2, so a click at 100 lands on pixel
  // 200. A window of no width falls back to 1 instead of dividing by zero.
  pixelsPerPointX_ = pointWidth > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth) : 1.0f;
  pixelsPerPointY_ = pointHeight > 0 ? static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight) : 1.0f;
}

// Counts up from 0 to the first id nobody holds: with 0 and 2 taken it returns 1. A held mouse
// button occupies 0.
int SdlInputFeeder::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool used = (mouseDown_ && id == 0) ||
                      std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.FingerId == id; });
    if (!used) return id;
  }
}

// Gives an index into fingers_, or -1, valid only until the list changes. Both ids are compared,
// since a finger id alone need not be unique across touch devices.
int SdlInputFeeder::FindFinger(SDL_TouchID touch, SDL_FingerID id) const {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i].Touch == touch && fingers_[i].Id == id) return static_cast<int>(i);
  }
  return -1;
}

bool SdlInputFeeder::Feed(const SDL_Event& event, double now) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as synthetic mouse events; they are handled as fingers below.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      const glm::vec2 position{static_cast<float>(event.button.x) * pixelsPerPointX_,
                               static_cast<float>(event.button.y) * pixelsPerPointY_};
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A repeated state is swallowed. This also covers the release that follows a focus loss,
      // which already cleared mouseDown_, so Input gets no second Up.
      if (down == mouseDown_) return true;
      if (down && std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.FingerId == 0; })) {
        return false;  // finger 0 is a real touch right now
      }
      mouseDown_ = down;
      input_.FeedPointer({0, down ? PointerPhase::Down : PointerPhase::Up, position, now});
      return true;
    }
    case SDL_MOUSEMOTION: {
      // The mouse moves a pointer only while its button is held; hovering is not passed on.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      input_.FeedPointer({0, PointerPhase::Move,
                          {static_cast<float>(event.motion.x) * pixelsPerPointX_,
                           static_cast<float>(event.motion.y) * pixelsPerPointY_},
                          now});
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
      // Turned the way the system's "natural scrolling" setting says, so y stays away from the user.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      const glm::vec2 notches{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
      if (notches == glm::vec2(0.0f)) return true;
      PointerEvent scroll{0, PointerPhase::Scroll,
                          {static_cast<float>(event.wheel.mouseX) * pixelsPerPointX_,
                           static_cast<float>(event.wheel.mouseY) * pixelsPerPointY_},
                          now};
      scroll.ScrollDelta = notches;
      input_.FeedPointer(scroll);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto& f = event.tfinger;
      // SDL gives touches as fractions of the window, so they scale by the frame size and not by
      // points: 0.5 of 1080 is 540.
      const glm::vec2 position{f.x * static_cast<float>(pixelWidth_), f.y * static_cast<float>(pixelHeight_)};
      int index = FindFinger(f.touchId, f.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        // A second Down for a known touch must not take another id.
        if (index >= 0) return true;
        const int id = FreeFingerId();
        fingers_.push_back({f.touchId, f.fingerId, id});
        input_.FeedPointer({id, PointerPhase::Down, position, now});
        return true;
      }
      // The touch is unknown, for instance because a focus loss cleared the list while it was
      // down.
      if (index < 0) return false;
      const int id = fingers_[static_cast<std::size_t>(index)].FingerId;
      if (event.type == SDL_FINGERMOTION) {
        input_.FeedPointer({id, PointerPhase::Move, position, now});
      } else {
        // The id was copied out above, as the entry is gone after this; from here on the next
        // touch may take it.
        fingers_.erase(fingers_.begin() + index);
        input_.FeedPointer({id, PointerPhase::Up, position, now});
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Goes by the key's symbol in the user's layout, not its place on the keyboard. Held-key
      // repeats pass through as further presses.
      const Key key = KeyFromSdl(event.key.keysym.sym);
      if (key == Key::Unknown) return false;
      input_.FeedKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        input_.SetFocus(true);
        return true;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.SetFocus(false);
        // Our own state is dropped together with Input's, so later moves and releases of the
        // cancelled pointers are ignored until a new press.
        mouseDown_ = false;
        fingers_.clear();
        input_.ReleaseAll(now);
        return true;
      }
      return false;
    default:
      return false;
  }
}

Key SdlInputFeeder::KeyFromSdl(SDL_Keycode code) {
  // The three ranges need Key to list letters, digits and function keys consecutively in SDL's
  // order: SDLK_c becomes Key::A plus 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this code and acts as Escape.
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_RCTRL: return Key::RightControl;
    default: return Key::Unknown;
  }
}

}  // namespace mg
