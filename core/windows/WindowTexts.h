#pragma once
// Localised labels of windows: a text with a localisation key ("key" in a layout) gets
// its text from the game's text table when its window wakes. The layer that owns the
// table installs the lookup on the scene manager its windows live in; without one,
// layouts keep the texts they were written with. One per manager, so two hosts in one
// process (tests) never share a lookup.
#include <functional>
#include <string>
#include <string_view>

namespace mg {

class GameObject;
class SceneManager;

class WindowTexts {
 public:
  /// The table lookup: the text of a key, or the key itself when the table has none.
  using Localizer = std::function<std::string(std::string_view key)>;

  /// The window texts of `scenes` (made on first use, with no lookup).
  static WindowTexts& Of(SceneManager& scenes);

  /// Installs the lookup (an empty one removes it).
  void SetLocalizer(Localizer localizer) { localizer_ = std::move(localizer); }
  bool HasLocalizer() const { return static_cast<bool>(localizer_); }
  /// Sets every keyed text under `root` (inactive ones too) from the lookup. A key the
  /// table lacks keeps the layout's own text, if it has one.
  void Localize(GameObject& root) const;

 private:
  Localizer localizer_;
};

}  // namespace mg
