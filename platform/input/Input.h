#pragma once
// Per-update input state: keys held and pressed or released in this update,
// virtual buttons, and the queue of raw pointer events that the gesture
// recogniser consumes. The SDL pump, the headless autoplay and tests all feed
// it the same way, so the game cannot tell them apart.
// Errors: none.
#include <array>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/PointerEvent.h"

namespace mg {

class Input {
 public:
  /// Name of the virtual button of the back key (Escape on desktop, back on phones).
  static constexpr std::string_view CancelButton = "Cancel";

  /// Starts a new update: forgets which keys went down or up in the previous one.
  /// Held keys and queued pointer events are kept.
  void BeginUpdate();

  /// Records a key going down or up; a repeated down of a held key is not a new press.
  void FeedKey(Key key, bool down);
  /// Queues a pointer event for the gesture recogniser and tracks the primary button.
  void FeedPointer(const PointerEvent& event);
  /// Lifts every held key and cancels every pointer that is down (focus lost).
  void ReleaseAll(double time);

  /// True while the key is held.
  bool GetKey(Key key) const;
  /// True only in the update in which the key went down.
  bool GetKeyDown(Key key) const;
  /// True only in the update in which the key went up.
  bool GetKeyUp(Key key) const;
  /// True in the update in which the named virtual button went down ("Cancel": Escape).
  /// Unknown names are never down.
  bool GetButtonDown(std::string_view button) const;
  /// True in the update in which the pointer with this finger id went down (0 = primary).
  bool GetPointerDown(int fingerId = 0) const;
  /// The screen point (pixels) of the primary pointer's latest event; (0, 0) before any.
  glm::vec2 MousePosition() const { return mousePosition_; }
  /// How many pointers are down now.
  int PointerCount() const { return static_cast<int>(downPointers_.size()); }

  /// Whether the game's window has the input focus (true until the backend says otherwise): a
  /// link handed to another program that opened takes it away.
  bool HasFocus() const { return focused_; }
  void SetFocus(bool focused) { focused_ = focused; }

  /// Hands over the pointer events queued since the last call, oldest first.
  std::vector<PointerEvent> TakePointerEvents();

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> down_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> up_{};
  struct DownPointer {
    int FingerId;
    glm::vec2 Position;
  };
  std::vector<DownPointer> downPointers_;
  std::vector<int> pressedThisUpdate_;
  std::vector<PointerEvent> pending_;
  glm::vec2 mousePosition_{0.0f, 0.0f};
  bool focused_ = true;
};

}  // namespace mg
