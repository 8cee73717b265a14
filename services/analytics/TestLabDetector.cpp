/*
 * Keeps the answer in a static flag; a missing reader or setting gives false, and so does any text
 * other than exactly "true".
 */
#include "services/analytics/TestLabDetector.h"

#include "platform/log/Log.h"

namespace mg {

bool TestLabDetector::IsRunningInTestLab = false;

void TestLabDetector::Detect(const SystemSettingReader& readSetting) {
  const std::optional<std::string> value = readSetting ? readSetting("firebase.test.lab") : std::nullopt;
  LogInfo("Running in test lab = " + value.value_or(""));
  IsRunningInTestLab = value == "true";
}

}  // namespace mg
