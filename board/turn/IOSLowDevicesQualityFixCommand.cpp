#include "board/turn/IOSLowDevicesQualityFixCommand.h"

namespace mg {

void IOSLowDevicesQualityFixCommand::Execute() {}

}  // namespace mg
