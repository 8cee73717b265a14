#include "ui/rewards/GiveHeadstartIfAvailable.h"

#include <memory>

#include "ui/rewards/HeadstartWindow.h"

namespace mg {

void GiveHeadstartIfAvailable::Execute() {
  if (!HeadstartAvailability->ShouldGiveHeadstart(*EndlessModeInfo)) return;
  UiBuilder->CreateWindowWithOptions<HeadstartWindow>(std::make_shared<HeadstartWindowOptions>(), UiRootType::Local);
}

}  // namespace mg
