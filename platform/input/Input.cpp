#include "platform/input/Input.h"

#include <algorithm>

namespace mg {

namespace {
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "Unknown", "Escape", "Return", "Space", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
}  // namespace

std::string_view KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kKeyNames.size() ? kKeyNames[index] : kKeyNames[0];
}

void Input::BeginUpdate() {
  down_.fill(false);
  up_.fill(false);
  pressedThisUpdate_.clear();
}

void Input::FeedKey(Key key, bool down) {
  if (key == Key::Unknown || key >= Key::Count) return;
  const auto i = Index(key);
  if (down) {
    if (!held_[i]) down_[i] = true;
    held_[i] = true;
  } else {
    if (held_[i]) up_[i] = true;
    held_[i] = false;
  }
}

void Input::FeedPointer(const PointerEvent& event) {
  auto found = std::find_if(downPointers_.begin(), downPointers_.end(),
                            [&](const DownPointer& p) { return p.FingerId == event.FingerId; });
  if (event.FingerId == 0) mousePosition_ = event.Position;
  switch (event.Phase) {
    case PointerPhase::Down:
      if (found == downPointers_.end()) {
        downPointers_.push_back({event.FingerId, event.Position});
      } else {
        found->Position = event.Position;
      }
      pressedThisUpdate_.push_back(event.FingerId);
      break;
    case PointerPhase::Move:
      if (found != downPointers_.end()) found->Position = event.Position;
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      if (found != downPointers_.end()) downPointers_.erase(found);
      break;
    case PointerPhase::Scroll:
      break;  // the wheel holds no pointer down
  }
  pending_.push_back(event);
}

void Input::ReleaseAll(double time) {
  for (std::size_t i = 0; i < held_.size(); ++i) {
    if (held_[i]) up_[i] = true;
    held_[i] = false;
  }
  const auto pointers = downPointers_;
  for (const auto& pointer : pointers) {
    FeedPointer({pointer.FingerId, PointerPhase::Cancel, pointer.Position, time});
  }
}

bool Input::GetKey(Key key) const { return key < Key::Count && held_[Index(key)]; }
bool Input::GetKeyDown(Key key) const { return key < Key::Count && down_[Index(key)]; }
bool Input::GetKeyUp(Key key) const { return key < Key::Count && up_[Index(key)]; }

bool Input::GetButtonDown(std::string_view button) const {
  if (button == CancelButton) return GetKeyDown(Key::Escape);
  return false;
}

bool Input::GetPointerDown(int fingerId) const {
  return std::find(pressedThisUpdate_.begin(), pressedThisUpdate_.end(), fingerId) !=
         pressedThisUpdate_.end();
}

std::vector<PointerEvent> Input::TakePointerEvents() {
  std::vector<PointerEvent> events;
  events.swap(pending_);
  return events;
}

}  // namespace mg
