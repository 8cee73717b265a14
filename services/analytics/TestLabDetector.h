#pragma once
// Whether the game runs on a store's test device, where analytics must stay silent.
#include <functional>
#include <optional>
#include <string>

namespace mg {

class TestLabDetector {
 public:
  /// Reads a system setting by name; none when the system has no such setting.
  using SystemSettingReader = std::function<std::optional<std::string>(const std::string& name)>;

  /// False until Detect() finds otherwise.
  static bool IsRunningInTestLab;

  /// Asks the system setting "firebase.test.lab" (logged) and sets IsRunningInTestLab to whether
  /// it reads "true". A desktop has no such setting. Errors of the reader pass to the caller.
  static void Detect(const SystemSettingReader& readSetting = {});
};

}  // namespace mg
