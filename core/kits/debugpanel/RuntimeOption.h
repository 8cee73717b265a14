#pragma once
// A number a developer tunes while the game runs (debug builds only): clamped to its range,
// applied through its callback and kept in the preferences store under its name.
#ifndef NDEBUG
#include <functional>
#include <string>

namespace mg {

class PreferencesStore;

class RuntimeOption {
 public:
  /// The label, and the preference key (bare, without the "local:" prefix).
  std::string Name;
  /// Told every new value; may be none.
  std::function<void(float)> OnValueChanged;
  float Min = 0;
  float Max = 1;
  float Default = 0;
  float Value = 0;
  /// Where the value is kept; none keeps it in memory only.
  PreferencesStore* Preferences = nullptr;

  /// Applies the stored value, else Default.
  void Init();
  /// Clamps, keeps, tells the callback, then stores the value as it reads after the callback.
  void UpdateWith(float value);
};

}  // namespace mg
#endif
