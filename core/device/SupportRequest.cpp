#include "core/device/SupportRequest.h"

namespace mg {

SupportRequest SupportRequest::SaveLoadingFailed() {
  SupportRequest request;
  request.Topic = "Save parsing error";
  request.Message = "My game stopped at loading stage, please help me as soon as possible";
  request.IncludeProfileId = true;
  request.IncludeApplicationVersion = true;
  return request;
}

}  // namespace mg
