#pragma once
// A badge that shows the sum of named counters: it pops in when the sum becomes non-zero
// and shrinks away when it returns to zero; a change of a shown number is not animated.
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class Text;

class NotificationIcon : public Component {
 public:
  /// Replaces the counter `key` (moving it to the end) and shows the new sum.
  void Set(const std::string& key, int val);
  int Value() const { return value_; }
  void Value(int value) { Set("_", value); }
  /// Hides at once, without the shrink.
  void QuickHide();
  bool Shown() const { return currentValue_; }

 protected:
  void Awake() override { Prepare(); }

 private:
  void Prepare();
  void SetVisible(bool visible, const std::string& text);
  void Show(const std::string& text);
  void Hide();

  bool prepared_ = false;
  Handle<Text> text_;
  bool currentValue_ = false;
  int value_ = 0;
  std::vector<std::pair<std::string, int>> values_;
};

}  // namespace mg
